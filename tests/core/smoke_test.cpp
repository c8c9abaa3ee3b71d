/*
 * Encoding an empty, default campaign must give exactly 24366 bytes.
 */
#include <gtest/gtest.h>
#include "storage/files.h"
using namespace trondavel;
TEST(Smoke, EmptyCampaignSize) { EXPECT_EQ(encodeCampaign(Campaign{}).size(), 24366); }
#include "plan/editor_context.h"
