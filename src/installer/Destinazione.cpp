#include "installer/Destinazione.h"

#include "installer/Supporto.h"
#include "platform/Conversioni.h"
#include "platform/FileIni.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"
#include "platform/Scrivania.h"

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

Destinazione DestinazioneIn(const QString& cartella)
{
    Destinazione destinazione = NuovaIn(QDir::cleanPath(cartella));
    destinazione.ModoAggiorna = RiconosciInstallazione(cartella).has_value();
    const QString lavori = BarraFinale(IniIn(cartella).LeggiTesto("Dir", "DirLavori"));
    if (destinazione.ModoAggiorna && !lavori.isEmpty())
        destinazione.PercorsoDati = QDir::cleanPath(QDir(cartella).filePath(lavori));
    return destinazione;
}

} // namespace korvine::kitbara
