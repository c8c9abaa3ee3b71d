// An installed copy of the program keeps no data beside its executable.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/lifecycle.h"
#include "storage/file_io.h"

using namespace trondavel;

TEST(InstalledCopy, TheMarkerBesideTheExecutableMakesTheCopyAnInstalledOne) {
    QTemporaryDir exe;
    EXPECT_FALSE(isInstalledCopy(exe.path()));
    ASSERT_TRUE(saveWholeFile(exe.filePath(installedCopyMarker()), QByteArray("instalado")));
    EXPECT_TRUE(isInstalledCopy(exe.path()));
    EXPECT_EQ(installedCopyMarker(), QStringLiteral("Instalado.txt"));
    // The marker is not one of the files copied into a user's folder.
    EXPECT_FALSE(shippedEntries().contains(installedCopyMarker()));
}
