/*
 * Matches the font names and files that drawings give with what the host can draw. FacceTrueType
 * asks Fontconfig for the installed faces and feeds both the family list and the two lookup
 * tables, while FonteDaNome asks the Qt font database which family to draw with. The lookup tables
 * are built on first use and kept, so fonts installed later do not appear in them, whereas
 * ElencaFamiglieTrueType asks anew at each call. FontiWindows adds usual Windows names and their
 * substitutes.
 */
#include "platform/FontiSistema.h"

#include "platform/Testo.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <vector>

namespace korvine {
namespace {

struct FonteWindows {
    const char* File;
    const char* Famiglia;
    const char* Sostituta;
};

// File and Famiglia must be in upper case, since the lookups fold only the name they are given.
// Several rows for one family merely repeat its substitute.
constexpr FonteWindows FontiWindows[] = {
    {"ARIAL.TTF", "ARIAL", "Liberation Sans"},
    {"ARIALBD.TTF", "ARIAL", "Liberation Sans"},
    {"ARIALI.TTF", "ARIAL", "Liberation Sans"},
    {"ARIALBI.TTF", "ARIAL", "Liberation Sans"},
    {"ARIALN.TTF", "ARIAL NARROW", "Liberation Sans Narrow"},
    {"COUR.TTF", "COURIER NEW", "Liberation Mono"},
    {"TAHOMA.TTF", "TAHOMA", "Liberation Sans"},
    {"TIMES.TTF", "TIMES NEW ROMAN", "Liberation Serif"},
    {"VERDANA.TTF", "VERDANA", "DejaVu Sans"},
};

struct Faccia {
    QString File;
    int Scarto = 0;       ///< How far it is from upright, regular weight and normal width.
    int Indice = 0;       ///< Its place in a collection file.
    QStringList Famiglie; ///< Its family's names, in upper case: the first one, then those in other languages.
};

QString TestoDi(const FcPattern* faccia, const char* proprieta, int numero = 0)
{
    FcChar8* testo = nullptr;
    if (FcPatternGetString(faccia, proprieta, numero, &testo) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(testo));
}

int InteroDi(const FcPattern* faccia, const char* proprieta, int normale)
{
    int valore = normale;
    // A missing property leaves valore at normale, so ScartoDi counts it as no deviation.
    FcPatternGetInteger(faccia, proprieta, 0, &valore);
    return valore;
}

int ScartoDi(const FcPattern* faccia, const char* proprieta, int normale)
{
    return std::abs(InteroDi(faccia, proprieta, normale) - normale);
}

/// A file of one outline face (TrueType or OpenType), or a collection of several.
bool FileTrueType(const QString& file)
{
    return file.endsWith(".ttf", Qt::CaseInsensitive) || file.endsWith(".otf", Qt::CaseInsensitive) ||
           file.endsWith(".ttc", Qt::CaseInsensitive);
}

/// Every TrueType face of the host.
std::vector<Faccia> FacceTrueType()
{
    // The empty pattern matches every font. The list owns its strings, but TestoDi copies them, so
    // the faces outlive it.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> tutte(FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> proprieta(
        FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> elenco(
        FcFontList(nullptr, tutte.get(), proprieta.get()), FcFontSetDestroy);

    std::vector<Faccia> facce;
    for (int i = 0; elenco && i < elenco->nfont; ++i) {
        const FcPattern* voce = elenco->fonts[i];
        // The low 16 bits of the index are the face's place in the file; the high ones can name an
        // instance of a variable font. 0x00010002 gives 2.
        Faccia faccia{TestoDi(voce, FC_FILE),
                      ScartoDi(voce, FC_WEIGHT, FC_WEIGHT_REGULAR) + ScartoDi(voce, FC_SLANT, FC_SLANT_ROMAN) +
                          ScartoDi(voce, FC_WIDTH, FC_WIDTH_NORMAL),
                      InteroDi(voce, FC_INDEX, 0) & 0xFFFF,
                      {}};
        for (int n = 0; !TestoDi(voce, FC_FAMILY, n).isEmpty(); ++n)
            faccia.Famiglie << ConvertiMaiuscolo(TestoDi(voce, FC_FAMILY, n));
        if (FileTrueType(faccia.File) && !faccia.Famiglie.isEmpty())
            facce.push_back(std::move(faccia));
    }
    return facce;
}

/// The most regular TrueType face of each family, by upper-case name.
std::map<QString, Faccia> FacceRegolari()
{
    std::map<QString, Faccia> facce;
    for (Faccia& faccia : FacceTrueType()) {
        Faccia& migliore = facce.try_emplace(faccia.Famiglie.front(), faccia).first->second;
        // Strictly less, so the first of equals stays. A new entry is a copy of faccia and
        // compares equal, hence faccia is moved only when it beats an earlier face.
        if (faccia.Scarto < migliore.Scarto)
            migliore = std::move(faccia);
    }
    return facce;
}

// Backslashes become slashes first, so that section finds the last part of Windows paths too:
// C:\Windows\Fonts\Arial.ttf gives ARIAL.TTF.
QString NomeFileMaiuscolo(QString percorso)
{
    return percorso.replace('\\', '/').section('/', -1).trimmed().toUpper();
}

} // namespace

std::vector<FonteSistema> ElencaFamiglieTrueType()
{
    std::map<QString, Faccia> facce = FacceRegolari();
    std::erase_if(facce, [](const auto& voce) { return !QFontDatabase::isSmoothlyScalable(voce.first); });
    // Comes after the filter so that the filter cannot remove this entry. An installed Arial that
    // passed keeps its own file.
    facce.try_emplace("ARIAL", Faccia{"arial.ttf"});

    std::vector<FonteSistema> fonti;
    for (const auto& [nome, faccia] : facce)
        fonti.push_back({nome, faccia.File});
    return fonti;
}

QFont FonteDaNome(const QString& nome)
{
    // Every text that the view or a page draws asks for its font, and each question to the font database costs as much
    // as drawing the text.
    static QMutex guardia;
    static QHash<QString, QString> scelte;
    // Held to the end, as the insertion below changes the shared table. The key is the name as
    // given, so Arial and ARIAL take an entry each.
    const QMutexLocker chiave(&guardia);
    if (const auto scelta = scelte.constFind(nome); scelta != scelte.cend())
        return QFont(*scelta);
    // The first installed family wins: the name itself, its substitute, then Liberation Sans. A
    // missing Verdana gives DejaVu Sans if the host has it.
    QStringList famiglie{nome.trimmed()};
    for (const FonteWindows& fonte : FontiWindows) {
        if (famiglie.first().toUpper() == fonte.Famiglia)
            famiglie << fonte.Sostituta;
    }
    famiglie << "Liberation Sans";
    const auto installata = std::ranges::find_if(famiglie, QFontDatabase::hasFamily);
    if (scelte.size() >= 1000) // a drawing may name any number of fonts
        scelte.clear();
    // With none of them installed, the name goes to QFont as given, and Qt chooses a fallback.
    return QFont(*scelte.insert(nome, installata != famiglie.end() ? *installata : nome));
}

std::optional<QString> FamigliaDaFileFonte(const QString& file)
{
    static const QHash<QString, QString> famiglie = [] {
        QHash<QString, QString> tabella;
        for (const FonteWindows& fonte : FontiWindows)
            tabella.insert(fonte.File, fonte.Famiglia);
        // A collection stands for the family of its first face.
        std::map<QString, std::pair<int, QString>> primi;
        for (const Faccia& faccia : FacceTrueType()) {
            auto& primo =
                primi.try_emplace(NomeFileMaiuscolo(faccia.File), faccia.Indice, faccia.Famiglie.front()).first->second;
            // The order of the listing does not matter: if face 2 of a collection comes before
            // face 0, the later face 0 replaces it.
            if (faccia.Indice < primo.first)
                primo = {faccia.Indice, faccia.Famiglie.front()};
        }
        // Inserted after the Windows names, so an installed file overrides the fixed row of the
        // same name.
        for (const auto& [nome, primo] : primi)
            tabella.insert(nome, primo.second);
        return tabella;
    }();
    const auto trovata = famiglie.constFind(NomeFileMaiuscolo(file));
    return trovata != famiglie.cend() ? std::optional(*trovata) : std::nullopt;
}

std::optional<QString> FamigliaInstallata(const QString& nome)
{
    // Leads each name of a face to its first one, the name that also keys FacceRegolari.
    static const QHash<QString, QString> famiglie = [] {
        QHash<QString, QString> tabella;
        for (const Faccia& faccia : FacceTrueType())
            for (const QString& famiglia : faccia.Famiglie)
                tabella.insert(famiglia, faccia.Famiglie.front());
        return tabella;
    }();
    const auto trovata = famiglie.constFind(ChiaveNome(nome));
    return trovata != famiglie.cend() ? std::optional(*trovata) : std::nullopt;
}

} // namespace korvine
