// trondavel-cli: shows the content of the program's files as JSON and writes them
// again with the program's own encoder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <variant>

#include "json_export.h"
#include "plan_commands.h"
#include "storage/binary.h"
#include "storage/file_io.h"
#include "storage/files.h"
#include "storage/unit_codec.h"

using namespace trondavel;

namespace {

// Exit statuses: 1 covers a file that cannot be opened, read or written, and also running out of
// memory. 2 is a command line that is not understood.
constexpr int kExitOk = 0;
constexpr int kExitFile = 1;
constexpr int kExitUsage = 2;

const char* const kUsage =
    "Uso:\n"
    "  trondavel-cli dump TIPO FICHERO [opciones]\n"
    "  trondavel-cli rewrite TIPO ENTRADA SALIDA [opciones]\n"
    "  trondavel-cli --help\n"
    "\n"
    "TIPO: settings | athlete | campaign | exchange | tips\n"
    "\n"
    "  dump     escribe todo el contenido del fichero en JSON en la salida estándar.\n"
    "  rewrite  lee ENTRADA y escribe SALIDA con el formato actual, con todas las notas.\n"
    "\n"
    "Opciones:\n"
    "  --campaign-stamp X   sello de formato con el que se leen los ficheros de campaña\n"
    "  --exchange-stamp X   sello de formato con el que se leen los ficheros de intercambio\n"
    "  Por omisión 2.3. Con un sello menor que 2.05 las unidades de intervalos, fartlek,\n"
    "  progresivos, modulares, cuestas y ejercicios se leen sin nota.\n"
    "\n"
    "El primer byte de un fichero de intercambio elige el lado: 2 realizado; cualquier\n"
    "otro valor se lee como programado y se muestra tal cual en \"FileSide\".\n"
    "Los números reales no finitos (solo en un fichero dañado) se escriben como null.\n"
    "Un fichero corto o dañado se muestra hasta donde se puede leer.\n"
    "\n"
    "Un fichero mayor de lo que puede ocupar uno de su tipo no se lee.\n"
    "\n"
    "Estado de salida: 0 correcto, 1 fichero que no se puede abrir, leer o escribir, 2 uso incorrecto.\n";

enum class Kind { Settings, Athlete, Campaign, Exchange, Tips };

// The TIPO word must match exactly, case included; "Settings" gives nullopt.
std::optional<Kind> kindOf(const QString& word) {
    static const std::pair<const char*, Kind> kinds[] = {{"settings", Kind::Settings},
                                                         {"athlete", Kind::Athlete},
                                                         {"campaign", Kind::Campaign},
                                                         {"exchange", Kind::Exchange},
                                                         {"tips", Kind::Tips}};
    for (const auto& [name, kind] : kinds)
        if (word == QLatin1String(name)) return kind;
    return std::nullopt;
}

// Both stamps stay kFormatVersion unless an option sets them. Kind, command and files are filled
// only after the positional words check out.
struct Options {
    QString command;
    Kind kind = Kind::Campaign;
    QStringList files;
    float campaignStamp = kFormatVersion;
    float exchangeStamp = kFormatVersion;
};

// A stamp is a single written as a decimal number ("2.05").
std::optional<float> parseStamp(const QString& text) {
    const std::string s = text.toStdString();
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole argument must parse. "2.05x" stops early and is refused, and so are an empty
    // argument and a leading "+" or space, which from_chars does not accept.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Reads the arguments; nullopt for a command line that is not understood.
std::optional<Options> parseArguments(const QStringList& args) {
    Options o;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Words not starting with "--" are positional wherever they stand, so options may come
        // before, between or after them.
        if (!a.startsWith(QLatin1String("--"))) {
            positional.append(a);
            continue;
        }
        QString name = a;
        QString text;
        // An option takes its value after "=" or from the next word, even one that starts with
        // "--". A stamp option given as the last word has no value, and the whole line is refused.
        if (const qsizetype eq = a.indexOf(QLatin1Char('=')); eq >= 0) {
            name = a.left(eq);
            text = a.mid(eq + 1);
        } else if (i + 1 < args.size()) {
            text = args[++i];
        } else {
            return std::nullopt;
        }
        // Only the two stamp options are known. An unknown name, or a value that is not a number,
        // refuses the whole line.
        float* target = name == QLatin1String("--campaign-stamp")   ? &o.campaignStamp
                        : name == QLatin1String("--exchange-stamp") ? &o.exchangeStamp
                                                                    : nullptr;
        const auto stamp = parseStamp(text);
        if (!target || !stamp) return std::nullopt;
        *target = *stamp;
    }
    if (positional.size() < 2) return std::nullopt;
    o.command = positional.takeFirst();
    const auto kind = kindOf(positional.takeFirst());
    if (!kind) return std::nullopt;
    o.kind = *kind;
    // dump takes one file and rewrite two. Any other command word gives -1, which no count
    // matches. So "rewrite exchange a.dat", with only one file, is refused.
    const qsizetype wanted = o.command == QLatin1String("dump") ? 1 : o.command == QLatin1String("rewrite") ? 2 : -1;
    if (positional.size() != wanted) return std::nullopt;
    o.files = positional;
    return o;
}

using Content = std::variant<Settings, Athlete, Campaign, ExchangeSide, Tips>;

Content decode(Kind kind, const QByteArray& data, const Options& o) {
    switch (kind) {
        case Kind::Settings:
            return decodeSettings(data);
        case Kind::Athlete:
            return decodeAthlete(data);
        case Kind::Campaign:
            return decodeCampaign(data, codec::stampHasNotes(o.campaignStamp));
        case Kind::Exchange: {
            // The first byte picks the layout before decoding; an empty file counts as 0, which is
            // read as Programmed.
            const byte_t fileSide = data.isEmpty() ? 0 : static_cast<byte_t>(data.front());
            return decodeExchange(data, cli::exchangeLayout(fileSide), codec::stampHasNotes(o.exchangeStamp));
        }
        // Tips breaks out of the switch, so the function ends in the return that follows it.
        case Kind::Tips:
            break;
    }
    return decodeTips(data);
}

QByteArray encode(const Settings& s) { return encodeSettings(s); }
QByteArray encode(const Athlete& a) { return encodeAthlete(a); }
QByteArray encode(const Campaign& c) { return encodeCampaign(c); }
// The layout comes from the record's FileSide by the same rule decode applied to the first byte of
// the file.
QByteArray encode(const ExchangeSide& x) { return encodeExchange(x, cli::exchangeLayout(x.FileSide)); }
QByteArray encode(const Tips& t) { return encodeTips(t); }

// Each kind has its own ceiling on file size, handed to the reader; per the usage text, a larger
// file is not read.
qint64 sizeLimit(Kind kind) {
    switch (kind) {
        case Kind::Settings: return kMaxSettingsFileBytes;
        case Kind::Athlete: return kMaxAthleteFileBytes;
        case Kind::Campaign: return kMaxCampaignFileBytes;
        case Kind::Exchange: return kMaxExchangeFileBytes;
        case Kind::Tips: break;
    }
    return kMaxTipsFileBytes;
}

// Writes one line to standard error: the program name, what failed, the path and, when given, the
// reason in brackets.
void fail(const char* what, const QString& path, const QString& reason = QString()) {
    std::cerr << "trondavel-cli: " << what << ": " << path.toStdString();
    if (!reason.isEmpty()) std::cerr << " (" << reason.toStdString() << ")";
    std::cerr << '\n';
}

int run(const Options& options) {
    const QString& input = options.files.front();
    // A campaign, the one kind that grows large, is decoded while it is read; the
    // others are read whole first.
    std::optional<Content> decoded;
    // For a campaign, decoding runs inside readFileThrough's callback on the open reader. The
    // other kinds decode the whole data, and only when the read reports ok.
    ReadResult read;
    if (options.kind == Kind::Campaign) {
        read = readFileThrough(input, sizeLimit(options.kind), [&](BinaryReader& in) {
            decoded.emplace(decodeCampaign(in, codec::stampHasNotes(options.campaignStamp)));
        });
    } else {
        read = readFile(input, sizeLimit(options.kind));
        if (read.ok()) decoded.emplace(decode(options.kind, read.data, options));
    }
    // A missing file gets its own message without a reason; any other failed read adds
    // readFailureReason.
    if (read.status == ReadStatus::Missing) {
        fail("no se puede abrir el fichero", input);
        return kExitFile;
    }
    if (!read.ok()) {
        fail("no se puede leer el fichero", input, readFailureReason(read));
        return kExitFile;
    }
    const Content& content = *decoded;

    if (options.command == QLatin1String("dump")) {
        cli::JsonStream out(stdout);
        // Visiting the variant selects the writeJson overload for the decoded kind. finish covers
        // every write of the stream, so its result decides between 0 and 1.
        std::visit([&](const auto& c) { cli::writeJson(out, c); }, content);
        return out.finish() ? kExitOk : kExitFile;
    }

    // rewrite is the only other command parseArguments lets through, so files holds two paths and
    // the last one is the output.
    const QString& output = options.files.back();
    QString why;
    if (!saveWholeFile(output, std::visit([](const auto& c) { return encode(c); }, content), &why)) {
        fail("no se puede escribir el fichero", output, why);
        return kExitFile;
    }
    return kExitOk;
}

}  // namespace

// --help or -h anywhere on the line wins over everything else and exits 0. Plan commands are tried
// next on the raw arguments, so their words never reach parseArguments.
int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::cout << kUsage << cli::kPlanCommandsUsage;
        return kExitOk;
    }
    if (const auto status = cli::runPlanCommand(args)) return *status;
    const auto options = parseArguments(args);
    if (!options) {
        std::cerr << kUsage << cli::kPlanCommandsUsage;
        return kExitUsage;
    }

    // Running out of memory while reading, decoding or encoding ends with a message naming the
    // input and status 1. options is known to be set here, because the usage check has already
    // returned when it is not.
    try {
        return run(*options);
    } catch (const std::bad_alloc&) {
        std::cerr << "trondavel-cli: no hay memoria suficiente para tratar el fichero: "
                  << options->files.front().toStdString() << '\n';
        return kExitFile;
    }
}
