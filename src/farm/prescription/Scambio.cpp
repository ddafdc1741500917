/*
 * Gathers the steps that imports and exports have in common: settling the UTM grid, choosing a
 * file and deciding what happens to the points already in the job. The functions that ask the user
 * return an empty optional when there is nothing to go on with, and the caller then stops. The
 * answer of `ChiediSeSostituirePunti` is meant for `ImportaPunti`, as its `sostituisci`. The
 * current job and the program's settings are read afresh on each call, so the job must stay the
 * same through one exchange.
 */
#include "farm/prescription/Scambio.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/Schedario.h"
#include "geometry/Datum.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QDir>

namespace korvine {

GrigliaUTM GrigliaDeiPuntiDelLavoro()
{
    // A stored zone binds the newcomers only if there are points for them to agree with; an empty
    // job leaves the grid open.
    const FusoUTM fuso = LeggiFusoLavoro();
    if (!ZonaValida(fuso.Zona) || LavoroSenzaPunti())
        return {};
    // A job of an older version has stored no hemisphere: the file's first point decides, as it did then.
    return {fuso.Zona, EmisferoNotoLavoro() ? std::optional(fuso.Sud) : std::nullopt};
}

std::optional<FusoUTM> ChiediFuso(const QString& predefinito, bool senzaSegno)
{
    return ChiediFusoUTM({.Titolo = TraduciDizionario("Fuso"),
                          .Richiesta = TraduciDizionario("Inserisci il valore del fuso"),
                          .Predefinito = predefinito,
                          .SenzaSegno = senzaSegno});
}

std::optional<FusoUTM> FusoDaEsportare()
{
    // Tested before the zone, so that a valid zone stored beside local coordinates is not used to
    // convert them.
    if (LeggiPosizioneLavoro().TipoCoordinate == u"LOC") {
        MostraErrore(
            TraduciFormato("Il lavoro %s è in coordinate locali, senza fuso UTM: non si può esportare in gradi",
                           Lavoro.LavoroCorrente));
        return std::nullopt;
    }
    if (const FusoUTM fuso = LeggiFusoLavoro(); ZonaValida(fuso.Zona))
        return fuso;
    // The zone last typed is offered again only to the job that it was typed for: another job's would put this field
    // in that job's place at a plain Enter. A minus sign is taken for a slip: -33 gives zone 33.
    FileIni ini = IniProgramma();
    // This same value is compared with the stored one and written back below, so both uses must
    // form it alike.
    const QString lavoro = FileLavoro(FileDi::Info);
    const bool suo = ini.LeggiTesto("GoogleMap", "FusoLavoro") == lavoro;
    const std::optional<FusoUTM> fuso = ChiediFuso(suo ? ini.LeggiTesto("GoogleMap", "Fuso") : QString(), true);
    // Zone and job are written as a pair, since a zone left beside another job's entry would be
    // offered to the wrong one. The outcome is ignored: a failed write costs only the next
    // suggestion, and the export goes on with the zone typed.
    if (fuso)
        std::ignore = ini.Raggruppa([&] {
            ini.ScriviTesto("GoogleMap", "Fuso", TestoFuso(*fuso));
            ini.ScriviTesto("GoogleMap", "FusoLavoro", lavoro);
        });
    return fuso;
}

std::optional<QString> ScegliFileDaScrivere(RichiestaFile richiesta)
{
    richiesta.Modo = RichiestaFile::Scopo::Salva;
    // Declining to create the file opens the dialog again at the refused path; cancelling it, or
    // giving a blank name, ends with nothing.
    while (const auto file = ScegliFile(richiesta)) {
        if (TagliaSpazi(*file).isEmpty()) {
            MostraMessaggioDomanda(TraduciStringa("Inserire un nome file valido"), Pulsanti::Ok);
            break;
        }
        if (EsisteFile(*file) || MostraMessaggioDomanda(TraduciFormato("Il file %s non esiste. Crearlo?",
                                                                       NomeDelFile(*file))) == Risposta::Si)
            return file;
        richiesta.Percorso = *file;
    }
    return std::nullopt;
}

std::optional<QString> ScegliFileDaImportare(const QString& filtro)
{
    // Cancelling and a name of spaces alone both become an empty text here, and so give nothing.
    const QString file = TagliaSpazi(
        ScegliFile({.Titolo = TraduciDizionario("Seleziona file"), .Filtro = filtro, .Percorso = QDir::currentPath()})
            .value_or(QString()));
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

bool VerificaDatiDaEsportare()
{
    if (!LavoroSenzaPunti())
        return true;
    MostraMessaggioDomanda(TraduciStringa("Nessun dato trovato nel lavoro!"), Pulsanti::Ok);
    return false;
}

std::optional<bool> ChiediSeSostituirePunti()
{
    const auto punti = PuntiDelLavoro().Leggi();
    if (!punti) {
        MostraErrore(TraduciStringa("Errore durante l'apertura del lavoro") + u'\n' + punti.Motivo());
        return std::nullopt;
    }
    // An empty job gives false without a question. Any answer but yes also gives false, which
    // means adding to the points, not cancelling the import.
    return !punti->empty() &&
           MostraMessaggioDomanda(TraduciStringa("Eliminare tutti i dati del lavoro?")) == Risposta::Si;
}

Esito ImportaPunti(const std::vector<Punto3D>& posizioni, bool sostituisci)
{
    // With 120 as the highest number, added points are named 121, 122 and so on; replacing starts
    // again from 1.
    qint64 numero = sostituisci ? 0 : MassimoNumeroPunto();
    std::vector<PuntoLavoro> punti;
    punti.reserve(posizioni.size());
    for (const Punto3D& posizione : posizioni)
        punti.push_back({.Nome = QString::number(++numero), .Posizione = posizione});
    if (!sostituisci)
        return PuntiDelLavoro().Aggiungi(punti);
    // The points and the data derived from them change together, or the job could keep data built
    // on points that are gone. An empty list is not stopped here: it rewrites the job with no
    // points.
    return TuttoONiente([&] {
        Esigi(PuntiDelLavoro().Riscrivi(punti));
        return SvuotaDerivatiDaiPunti();
    });
}

} // namespace korvine
