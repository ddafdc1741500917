// "Pali di testata tiranti": the settings of the end posts, and the head lines picked in the drawing.
#include "cad/core/Database.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"
#include "cad/widgets/Dialogo.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/PaliTestata.h"
#include "farm/fieldlayout/ui/FinestreSesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"

namespace korvine {
namespace {

// What the window edits: its fields are bound to these members by reference. The distance stays
// text, so that a blank entry remains distinct from a zero.
struct DatiFinPaliTestata {
    QString DelPaliDistInf;
    bool PuntiTestTrasv = false;
};

// Outlives each window, so what it holds is still there when the window is built again after a
// pick.
DatiFinPaliTestata datiFinestra;

class TFinPaliDiTestataTiranti : public Dialogo {
public:
    // Differs from QDialog's Rejected (0) and Accepted (1), so that Apri can tell a request to
    // pick lines from both.
    enum Risultato { SceltaLinee = 2 };

    explicit TFinPaliDiTestataTiranti(DatiFinPaliTestata& dati)
        : Dialogo("FinPaliDiTestataTiranti", "Pali di testata tiranti")
    {
        Componi(
            {CampoTesto("EdDelPaliDistInf", "Elimina pali con distanza inferiore a", dati.DelPaliDistInf)
                 .Unita("m.")
                 .Larghezza(8)
                 .NumericoOVuoto(Limiti::DistanzaPaliTestata),
             Spunta("CbPuntiTestTrasv", "Traccia anche punti di testata trasversali alle file", dati.PuntiTestTrasv),
             Calcolato("LbLinee", {}, [] { return LineeScelte(); }),
             Pulsante(
                 "BtnSeleziona", "Seleziona le linee di testata", [this] { done(SceltaLinee); }, "SelezionaFinestra")},
            {Predefinito(PulsanteOk("BtnConferma", "Conferma")), PulsanteAnnulla("BtnAnnulla", "Annulla")});
    }

private:
    static QString LineeScelte()
    {
        // An empty list does not mean that nothing is chosen: every side then counts as a head
        // line.
        if (LineeTestata.empty())
            return TraduciDizionario("Tutti i lati sono linee di testata");
        return TraduciDizionario("Linee di testata selezionate:") + ' ' + QString::number(LineeTestata.size());
    }
};

void Apri()
{
    TFinPaliDiTestataTiranti finestra(datiFinestra);
    const bool confermata = finestra.Esegui();
    // Tested before the bool of Esegui, which cannot tell three outcomes apart. The window ends
    // here, and ConcludiSelezione calls Apri for a new one.
    if (finestra.result() == TFinPaliDiTestataTiranti::SceltaLinee) {
        IniziaComando(Comando::PaliTestata);
        ScriviRichiesta("PALI DI TESTATA",
                        TraduciStringa("Selezionare le linee di testata, tasto destro per terminare"));
        return;
    }
    if (!confermata)
        return;
    // Posts are created only once the settings are saved; a failed save stops here.
    if (RiuscitoOAvvisa(SalvaImpostazioniPaliTestata(datiFinestra.DelPaliDistInf, datiFinestra.PuntiTestTrasv)))
        CreaPaliTestataTiranti();
}

void SelezionaLineePaliTestata(Punto2D punto)
{
    // Only lines can be head lines: a pick among the plan's labels and points takes the line under them.
    SelezionaEntita(MiraDelClic(punto), {.Filtro = "L"});
}

/// Every selected line that shows, in list order; picking again adds them again.
void ConcludiSelezione()
{
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Linea && entita->Selezionata() && !entita->Congelata())
            LineeTestata.push_back({entita->P1.XY(), entita->P2.XY()});
    // Must come before Apri, which may start this same command again: ending it afterwards would
    // end the new pick.
    ConcludiComando();
    Apri();
}

} // namespace

void MostraFinPaliTestata()
{
    LineeTestata.clear();
    LavoroLineeTestata = Lavoro.LavoroCorrente;
    const ImpostazioniSesto impostazioni = LeggiImpostazioniSesto();
    // Settings are read here and not in Apri, so the return from a pick does not overwrite them
    // with the saved ones.
    datiFinestra = {impostazioni.DelPaliDistInf, impostazioni.PuntiTestTrasv};
    Apri();
}

// The only link from the pick back to the window: without it a right click would not reach
// ConcludiSelezione.
void RegistraPassiPaliTestata()
{
    RegistraPassi(Comando::PaliTestata,
                  {.Clic = SelezionaLineePaliTestata, .Destro = ConcludiSelezione, .Cursore = Puntatore::Selezione});
}

} // namespace korvine
