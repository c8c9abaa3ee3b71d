#pragma once
// Rules of the cover screen and the about box that need no widget: the colours of
// the four links and when they change, and the version text.
#include <QChar>
#include <QString>
#include <array>

namespace trondavel {

// The four links of the cover screen, top to bottom.
enum class CoverLink { Ayuda = 0, Asistente = 1, Entrar = 2, Salir = 3 };
inline constexpr int kCoverLinks = 4;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A link colour: a fixed colour, or the system's highlighted-text colour.
struct LinkColour {
    Rgb rgb;
    bool systemHighlightedText = false;
    bool operator==(const LinkColour&) const = default;
};

QString coverLinkText(CoverLink link);
LinkColour coverLinkNormalColour(CoverLink link);
LinkColour coverLinkHoverColour(CoverLink link);

// Which links show their hover colour. A link takes it when the mouse moves over it
// and keeps it until the mouse passes over the background picture, which gives
// every link its normal colour back.
class CoverHover {
public:
    void mouseOverLink(CoverLink link) { hovered_[static_cast<std::size_t>(link)] = true; }
    void mouseOverBackground() { hovered_.fill(false); }
    bool isHovered(CoverLink link) const { return hovered_[static_cast<std::size_t>(link)]; }
    LinkColour colour(CoverLink link) const {
        return isHovered(link) ? coverLinkHoverColour(link) : coverLinkNormalColour(link);
    }

private:
    std::array<bool, kCoverLinks> hovered_{};
};

// The format version as the about box shows it: seven significant digits of the
// single-precision value, with the user's decimal separator ("2,3" or "2.3").
QString versionText(float version, QChar decimalPoint);

}  // namespace trondavel
