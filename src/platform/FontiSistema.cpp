#include "platform/FontiSistema.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>

namespace korvine {
namespace {

struct FonteWindows {
    const char* File;
    const char* Famiglia;
    const char* Sostituta;
};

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
    int Scarto = 0; ///< How far it is from upright, regular weight and normal width.
};

QString TestoDi(const FcPattern* faccia, const char* proprieta)
{
    FcChar8* testo = nullptr;
    FcPatternGetString(faccia, proprieta, 0, &testo);
    return QString::fromUtf8(reinterpret_cast<const char*>(testo));
}

int ScartoDi(const FcPattern* faccia, const char* proprieta, int normale)
{
    int valore = normale;
    FcPatternGetInteger(faccia, proprieta, 0, &valore);
    return std::abs(valore - normale);
}

/// The most regular .ttf face of each family, by upper-case name.
std::map<QString, Faccia> FacceRegolari()
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> tutte(FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> proprieta(
        FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> elenco(
        FcFontList(nullptr, tutte.get(), proprieta.get()), FcFontSetDestroy);

    std::map<QString, Faccia> facce;
    for (int i = 0; elenco && i < elenco->nfont; ++i) {
        const FcPattern* voce = elenco->fonts[i];
        const Faccia faccia{TestoDi(voce, FC_FILE), ScartoDi(voce, FC_WEIGHT, FC_WEIGHT_REGULAR) +
                                                        ScartoDi(voce, FC_SLANT, FC_SLANT_ROMAN) +
                                                        ScartoDi(voce, FC_WIDTH, FC_WIDTH_NORMAL)};
        if (!faccia.File.endsWith(".ttf", Qt::CaseInsensitive))
            continue;
        Faccia& migliore = facce.try_emplace(TestoDi(voce, FC_FAMILY).toUpper(), faccia).first->second;
        if (faccia.Scarto < migliore.Scarto)
            migliore = faccia;
    }
    return facce;
}

QString NomeFileMaiuscolo(QString percorso)
{
    return percorso.replace('\\', '/').section('/', -1).trimmed().toUpper();
}

} // namespace

std::vector<FonteSistema> ElencaFamiglieTrueType()
{
    std::map<QString, Faccia> facce = FacceRegolari();
    std::erase_if(facce, [](const auto& voce) { return !QFontDatabase::isSmoothlyScalable(voce.first); });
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
    const QMutexLocker chiave(&guardia);
    if (const auto scelta = scelte.constFind(nome); scelta != scelte.cend())
        return QFont(*scelta);
    QStringList famiglie{nome.trimmed()};
    for (const FonteWindows& fonte : FontiWindows) {
        if (famiglie.first().toUpper() == fonte.Famiglia)
            famiglie << fonte.Sostituta;
    }
    famiglie << "Liberation Sans";
    const auto installata = std::ranges::find_if(famiglie, QFontDatabase::hasFamily);
    if (scelte.size() >= 1000) // a drawing may name any number of fonts
        scelte.clear();
    return QFont(*scelte.insert(nome, installata != famiglie.end() ? *installata : nome));
}

std::optional<QString> FamigliaDaFileFonte(const QString& file)
{
    static const QHash<QString, QString> famiglie = [] {
        QHash<QString, QString> tabella;
        for (const FonteWindows& fonte : FontiWindows)
            tabella.insert(fonte.File, fonte.Famiglia);
        for (const FonteSistema& fonte : ElencaFamiglieTrueType())
            tabella.insert(NomeFileMaiuscolo(fonte.File), fonte.Nome);
        return tabella;
    }();
    const auto trovata = famiglie.constFind(NomeFileMaiuscolo(file));
    return trovata != famiglie.cend() ? std::optional(*trovata) : std::nullopt;
}

} // namespace korvine
