#include "installer/Destinazione.h"

#include "installer/Supporto.h"
#include "platform/Conversioni.h"
#include "platform/FileIni.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"
#include "platform/Scrivania.h"

#include <QRegularExpression>

#include <filesystem>

namespace korvine::kitbara {
namespace {

FileIni IniIn(const QString& cartella)
{
    return FileIni(BarraFinale(cartella) + Prodotto::FileIni);
}

Destinazione NuovaIn(const QString& cartella)
{
    return {cartella, cartella + "/Data"};
}

/// With links followed as far as the path exists, and a final slash.
QString PercorsoVero(const QString& cartella)
{
    std::error_code errore;
    const auto vero = std::filesystem::weakly_canonical(RisolviPercorso(cartella).toStdString(), errore);
    return BarraFinale(errore ? cartella : QString::fromStdString(vero));
}

} // namespace

std::optional<ProgrammaInstallato> RiconosciInstallazione(const QString& cartella)
{
    const FileIni ini = IniIn(cartella);
    const QString abilitazione = ini.LeggiTesto("General", "Abilitazione");
    const auto edizione = QString(Prodotto::Abilitazioni).indexOf(abilitazione);
    if (ini.LeggiTesto("General", "Licenza") != Prodotto::Lettera || abilitazione.size() > 1 || edizione < 0)
        return std::nullopt;

    const double versione = LeggiReale(ini.LeggiTesto("General", "Versione").replace(',', '.')).value_or(0);
    return ProgrammaInstallato{
        static_cast<int>(edizione),
        Format("ver. %.2f (%s)", versione > 1000 ? versione / 1000 : versione, ini.LeggiTesto("General", "Built")),
        cartella};
}

std::vector<ProgrammaInstallato> CercaInstallazioni()
{
    std::vector<ProgrammaInstallato> trovati;
    for (const QString& radice : RadiciInstallazione()) {
        const QDir produttore(RisolviPercorso(radice + CartellaDelFile(Prodotto::Cartella)));
        for (const QString& nome : produttore.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (const auto installato = RiconosciInstallazione(produttore.filePath(nome)))
                trovati.push_back(*installato);
    }
    return trovati;
}

Destinazione DestinazioneNuova(const std::vector<ProgrammaInstallato>& installati)
{
    if (installati.empty())
        return NuovaIn(RadiciInstallazione().front() + Prodotto::Cartella);
    for (int numero = 2;; ++numero)
        if (const QString cartella = installati.front().Cartella + QString::number(numero); !EsisteCartella(cartella))
            return NuovaIn(cartella);
}

bool Dentro(const QString& percorso, const QString& cartella)
{
    return PercorsoVero(percorso).startsWith(PercorsoVero(cartella));
}

bool Vuota(const QString& cartella)
{
    return QDir(cartella).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

bool RacchiudeProtetta(const QString& cartella, const QString& supporto)
{
    return Dentro(QDir::homePath(), cartella) ||
           (!supporto.isEmpty() && (Dentro(supporto, cartella) || Dentro(cartella, supporto)));
}

bool CartellaAltrui(const QString& cartella, const QString& supporto, const char* archivio)
{
    if (RacchiudeProtetta(cartella, supporto))
        return true;
    const QString vera = RisolviPercorso(cartella);
    if (!QFileInfo(vera).isDir() || Vuota(vera))
        return false;
    if (archivio)
        return !EsisteFile(vera + '/' + archivio);
    // The program, or a settings file that a run writes there, even one cut short; or only the job folders that an
    // installation makes beside its program.
    static const QRegularExpression cartellaLavori("^Data[0-9]*$");
    return std::ranges::none_of(std::array{Prodotto::FileExe, Prodotto::FileIni, "CAD.INI"},
                                [&](const char* nome) { return EsisteFile(vera + '/' + nome); }) &&
           !std::ranges::all_of(QDir(vera).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                                [](const QString& nome) { return cartellaLavori.match(nome).hasMatch(); });
}

Destinazione DestinazioneIn(const QString& scelta, const QString& supporto)
{
    QString cartella = QDir::cleanPath(scelta);
    // Inside the medium no folder is free: the run refuses it, naming it.
    if (!RiconosciInstallazione(cartella) && CartellaAltrui(cartella, supporto) &&
        (supporto.isEmpty() || !Dentro(cartella, supporto))) {
        const QString propria = cartella + '/' + NomeDelFile(Prodotto::Cartella);
        for (int numero = 1; numero == 1 || CartellaAltrui(cartella, supporto); ++numero)
            cartella = propria + (numero > 1 ? QString::number(numero) : QString());
    }
    Destinazione destinazione = NuovaIn(cartella);
    destinazione.ModoAggiorna = RiconosciInstallazione(cartella).has_value();
    const QString lavori = BarraFinale(IniIn(cartella).LeggiTesto("Dir", "DirLavori"));
    if (destinazione.ModoAggiorna && !lavori.isEmpty())
        destinazione.PercorsoDati = QDir::cleanPath(QDir(cartella).filePath(lavori));
    return destinazione;
}

} // namespace korvine::kitbara
