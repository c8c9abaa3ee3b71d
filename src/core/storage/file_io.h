#pragma once
// Reading and writing whole files, and building file paths from the names a user types.
#include <QByteArray>
#include <QString>
#include <optional>

namespace trondavel {

// True when the path names an existing regular file.
bool fileExists(const QString& path);
// Whole content of a file; nullopt when it cannot be opened.
std::optional<QByteArray> readWholeFile(const QString& path);
// Writes through a temporary file in the same folder that is renamed over the old
// one, so the old file survives any failure. A file marked read-only is refused.
bool saveWholeFile(const QString& path, const QByteArray& data);

// Folder and file name joined with one '/'; backslashes of paths kept from older
// installations become '/'.
QString joinPath(const QString& folder, const QString& name);
// Paths stored by older installations use backslashes; this gives the local form.
QString normalizeStoredPath(const QString& path);

// A name that can become part of a file name in a folder without leaving it:
// not empty after trimming, not "." or "..", no path separator, no control character.
bool isSafeFileNamePart(const QString& name);

// The athlete file name without its last four characters ("Atleta.Prg" -> "Atleta").
QString athleteBaseName(const QString& athleteFileName);
// "<base> <campaign>.Cmp", or nullopt when either name could leave the data folder.
std::optional<QString> campaignFileName(const QString& athleteFileName, const QString& campaignName);

}  // namespace trondavel
