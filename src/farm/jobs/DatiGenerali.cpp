#include "farm/jobs/DatiGenerali.h"

#include "cad/core/Programma.h"
#include "cad/dialogs/EditorTesto.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/Tecnici.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr int SecondiAlGiorno = 24 * 60 * 60;
constexpr int LarghezzaRapporto = 60;

/// An invalid time where a part is no number: the duration is then unknown, not counted from midnight.
QTime LeggiOra(const QString& testo)
{
    const auto parte = [&](int da) { return LeggiIntero(testo.mid(da, 2)).value_or(-1); };
    return {parte(0), parte(3), parte(6)};
}

/// A measure of the archive with so many decimals; a text that is no number is shown as it stands, never as 0.
QString Misura(const QString& testo, int decimali)
{
    const std::optional<double> valore = MisuraArchivio(testo);
    return valore ? TestoDecimali(*valore, decimali) : TagliaSpazi(testo);
}

QString MisuraOppure(const QString& misura, const QString& seZero)
{
    return MisuraArchivio(misura) == 0.0 ? seZero : Misura(misura, 0);
}

/// Both sides' widths added, or each as it stands where one is no number.
QString LarghezzaAttrezzo(const SchedaLavoro& scheda)
{
    const std::optional<double> destra = MisuraArchivio(scheda.Destra);
    const std::optional<double> sinistra = MisuraArchivio(scheda.Sinistra);
    if (destra && sinistra)
        return TestoDecimali(*destra + *sinistra, 2);
    return Misura(scheda.Destra, 2) + " + " + Misura(scheda.Sinistra, 2);
}

} // namespace

std::optional<int> SecondiDiLavoro(const QString& inizio, const QString& fine)
{
    const QTime da = LeggiOra(inizio);
    const QTime a = LeggiOra(fine);
    if (!da.isValid() || !a.isValid())
        return {};
    return (da.secsTo(a) + SecondiAlGiorno) % SecondiAlGiorno;
}

QString CalcolaDurata(const QString& inizio, const QString& fine)
{
    const std::optional<int> secondi = SecondiDiLavoro(inizio, fine);
    return secondi ? QTime(0, 0).addSecs(*secondi).toString("HH:mm:ss") : QString();
}

ModalitaLavoro DescriviModalitaLavoro(const QString& tipoImport, const QString& modalita, Traduzione traduci)
{
    const bool daGuida = !modalita.isEmpty() && TipoDaGuida(ConvertiMaiuscolo(tipoImport));
    switch (daGuida ? LeggiIntero(FiltraCifre(modalita)).value_or(-1) : -1) {
    case 0: return {traduci(Frase("AB (rettilinea tra 2 punti) con contorno")), true};
    case 1: return {traduci(Frase("AB (rettilinea tra 2 punti) senza contorno"))};
    case 2: return {traduci(Frase("Passate curve senza contorno"))};
    case 3: return {traduci(Frase("Passate libere con contorno (FREE)")), true};
    case 6: return {traduci(Frase("PiantaPali"))};
    case 7: return {traduci(Frase("Autocad"))};
    default: return {Format(traduci(Frase("Sconosciuta (modalita' %s)")), modalita)};
    }
}

QString FormattaSuperficie(const QString& testo, int decimali)
{
    if (!testo.isEmpty() && UgualiSenzaCaso(TagliaSpazi(testo), TraduciStringa("NON CALCOLATA")))
        return testo;
    return Misura(testo, decimali);
}

InfoSulLavoro DescriviLavoro(const SchedaLavoro& scheda, Traduzione traduci)
{
    const ModalitaLavoro modalita = DescriviModalitaLavoro(scheda.TipoImport, scheda.Modalita, traduci);
    QString trattata = Misura(scheda.SuperficieLavorata, 0);
    if (const QString quota = TagliaSpazi(scheda.PercentualeLavorata); modalita.ConContorno && !quota.isEmpty())
        trattata += " (" + quota + ')';
    return {
        .SuperficiePiana = MisuraOppure(scheda.SuperficiePiana, traduci(Frase("Non calcolata"))),
        .Perimetro = modalita.ConContorno ? MisuraOppure(scheda.Perimetro, traduci(Frase("Non calcolato")))
                                          : traduci(Frase("Non definito")),
        .Modalita = modalita.Descrizione,
        .SuperficieTrattata = trattata,
        .Passate = QString::number(scheda.NumeroPassate.value_or(0)),
        .LarghezzaAttrezzo = LarghezzaAttrezzo(scheda),
        .Data = scheda.DataInizio,
        .OraInizio = scheda.OraInizio,
        .Durata = CalcolaDurata(scheda.OraInizio, scheda.OraFine),
        .OraFine = scheda.OraFine,
    };
}

QStringList RapportoDatiGenerali(const SchedaLavoro& scheda)
{
    const DatiTecnico& tecnico = scheda.Tecnico;
    const InfoSulLavoro info = DescriviLavoro(scheda);
    const auto voce = [](const char* formato, const QString& valore) -> QString {
        return "  " + TraduciFormato(formato, valore);
    };
    const QString titolo = TraduciFormato("DATI GENERALI DEL LAVORO: %s", NormalizzaNomeLavoro(scheda.Nome));
    return {
        titolo.size() < LarghezzaRapporto ? CentraStringa(titolo, LarghezzaRapporto) : titolo,
        TraduciStringa("ANAGRAFICA").toUpper(),
        voce(Frase("TECNICO: %s"), tecnico.Nominativo),
        voce(Frase("AZIENDA: %s"), scheda.Azienda),
        voce(Frase("INDIRIZZO: %s"), tecnico.Indirizzo),
        voce(Frase("C.A.P.: %s"), tecnico.Cap),
        voce(Frase("COMUNE: %s"), tecnico.Comune),
        voce(Frase("PROVINCIA: %s"), tecnico.Provincia),
        voce(Frase("STATO: %s"), tecnico.Stato),
        voce(Frase("TELEFONO: %s"), tecnico.Telefono),
        voce(Frase("FAX: %s"), tecnico.Fax),
        voce(Frase("E - MAIL : %s"), tecnico.Email),
        TraduciStringa("GENERALE").toUpper(),
        voce(Frase("DESCRIZIONE: %s"), scheda.Descrizione),
        voce(Frase("ATTREZZO: %s"), scheda.Attrezzo),
        voce(Frase("LAVORAZIONE: %s"), scheda.Lavorazione),
        voce(Frase("COLTURA: %s"), scheda.Coltura),
        voce(Frase("DATA: %s"), scheda.Data),
        voce(Frase("COMMESSA: %s"), scheda.Campo),
        TraduciStringa("INFO SUL LAVORO").toUpper(),
        voce(Frase("SUPERFICIE TOTALE: %s MQ"), info.SuperficiePiana),
        voce(Frase("SUPERFICIE TRATTATA: %s MQ"), info.SuperficieTrattata),
        voce(Frase("PASSATE ESEGUITE: %s"), info.Passate),
        voce(Frase("PERIMETRO: %s M"), info.Perimetro),
        voce(Frase("LARGHEZZA ATTREZZO: %s M"), info.LarghezzaAttrezzo),
        voce(Frase("DATA CREAZIONE LAVORO: %s"), info.Data),
        voce(Frase("DURATA LAVORO: %s"), info.Durata),
        voce(Frase("ORA GPS INIZIO LAVORO: %s"), info.OraInizio),
        voce(Frase("ORA GPS FINE LAVORO: %s"), info.OraFine),
        voce(Frase("MODALITA LAVORAZIONE: %s"), info.Modalita),
    };
}

void StampaDatiGenerali(const SchedaLavoro& scheda)
{
    const QString file = Programma.CartellaOutTxt + "General Info " + NormalizzaNomeLavoro(scheda.Nome) + ".Txt";
    if (RiuscitoOAvvisa(ScriviRigheFedeli(file, RapportoDatiGenerali(scheda)))) // the edits typed, whatever they hold
        ApriEditorTesto(file, {.Fonte = "Courier New"});
}

Esito SalvaDatiGenerali(const SchedaLavoro& dati)
{
    const Risultato<bool> trovato = ModificaSchedaLavoro(dati.Nome, [&](SchedaLavoro& scheda) {
        for (const auto campo : CampiTecnico)
            scheda.Tecnico.*campo = TagliaSpazi(dati.Tecnico.*campo);
        for (const auto campo :
             {&SchedaLavoro::Azienda, &SchedaLavoro::Descrizione, &SchedaLavoro::Attrezzo, &SchedaLavoro::Lavorazione,
              &SchedaLavoro::Coltura, &SchedaLavoro::Data, &SchedaLavoro::Campo})
            scheda.*campo = TagliaSpazi(dati.*campo);
    });
    if (trovato && !*trovato)
        return ControllaLavoroInArchivio(dati.Nome);
    return trovato;
}

} // namespace korvine
