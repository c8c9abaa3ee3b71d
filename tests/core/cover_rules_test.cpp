// Colours of the cover screen's links and the version text of the about box.
#include <gtest/gtest.h>

#include "shell/cover_rules.h"

using namespace trondavel;

TEST(CoverLinks, TextsAndColours) {
    const struct {
        CoverLink link;
        const char* text;
        LinkColour normal, hover;
    } cases[] = {
        {CoverLink::Ayuda, "Ver primero la ayuda", {{255, 0, 0}}, {{255, 128, 128}}},
        {CoverLink::Asistente, "Empezar con asistente", {{255, 128, 0}}, {{255, 192, 128}}},
        {CoverLink::Entrar, "Entrar al programa", {{0, 0, 192}}, {{128, 128, 255}}},
        {CoverLink::Salir, "Salir del programa", {{0, 0, 0}}, {{}, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coverLinkText(c.link), QString::fromUtf8(c.text));
        // Each failure message is tagged with the link's text so a wrong colour names the link it
        // belongs to.
        EXPECT_EQ(coverLinkNormalColour(c.link), c.normal) << c.text;
        EXPECT_EQ(coverLinkHoverColour(c.link), c.hover) << c.text;
    }
}

TEST(CoverLinks, HoverColourStaysUntilTheMousePassesOverTheBackground) {
    CoverHover h;
    // The casts assume the links are numbered 0 to kCoverLinks - 1; a fresh CoverHover has none of
    // them hovered.
    for (int i = 0; i < kCoverLinks; ++i) EXPECT_FALSE(h.isHovered(static_cast<CoverLink>(i)));
    h.mouseOverLink(CoverLink::Ayuda);
    // Moving from one link to another does not clear the first, so Ayuda and Entrar both stay
    // hovered.
    h.mouseOverLink(CoverLink::Entrar);  // straight from one link to another
    EXPECT_TRUE(h.isHovered(CoverLink::Ayuda));
    EXPECT_TRUE(h.isHovered(CoverLink::Entrar));
    EXPECT_FALSE(h.isHovered(CoverLink::Asistente));
    EXPECT_EQ(h.colour(CoverLink::Ayuda), coverLinkHoverColour(CoverLink::Ayuda));
    // Only the background clears hovering, and it resets every link at once.
    h.mouseOverBackground();
    for (int i = 0; i < kCoverLinks; ++i) {
        const auto link = static_cast<CoverLink>(i);
        EXPECT_FALSE(h.isHovered(link));
        EXPECT_EQ(h.colour(link), coverLinkNormalColour(link));
    }
}

TEST(AboutVersion, SevenDigitsOfTheSingleWithTheUsersSeparator) {
    // The given character stands in for the decimal point.
    EXPECT_EQ(versionText(2.3f, QLatin1Char(',')), QStringLiteral("2,3"));
    EXPECT_EQ(versionText(2.3f, QLatin1Char('.')), QStringLiteral("2.3"));
    // 2.05f is not exact as a float, but it still prints as "2,05".
    EXPECT_EQ(versionText(2.05f, QLatin1Char(',')), QStringLiteral("2,05"));
    // A whole number prints with no separator and no trailing zero.
    EXPECT_EQ(versionText(3.0f, QLatin1Char(',')), QStringLiteral("3"));
}
