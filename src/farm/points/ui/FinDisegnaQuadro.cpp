/*
 * Asks how a cartography sheet is to look and hands the answer to SalvaTavola. The values make a
 * round trip through one DatiQuadro: Leggi fills it from the program's settings, the dialog edits
 * it in place, Parametri turns it into what the sheet needs, and Scrivi puts it back under the
 * same keys. The writing is passed to SalvaTavola as a callback, so it happens when that function
 * asks for it. A cancelled dialog leaves both the settings and the sheet alone.
 */
#include "farm/points/ui/FinDisegnaQuadro.h"

#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/ui/FinFoglio.h"
#include "farm/jobs/plan/ui/GruppoColoreLavoro.h"
#include "farm/points/Cartografia.h"
#include "platform/Conversioni.h"

#include <QSpinBox>

namespace korvine {

namespace {

constexpr const char* Sezione = "DISEGNAQUADRO";
// The order matters inside the program, where a scale is known by its place in this list; the
// settings hold the number itself, so they do not depend on the order.
const QList<int> Scale{500, 1000, 1500, 2000, 4000, 5000, 10000};

/// The dialog's values as the user sees them.
struct DatiQuadro {
    bool Descrizione = true, Data = false, AreaPiana = true, AreaInclinata = false;
    // The captions that go with the four choices above, as the user may reword them.
    QString TestoDescrizione, TestoData, TestoAreaPiana, TestoAreaInclinata;
    int Correzione = 0;
    bool Mq = true, Ha = false;
    // Measures stay as the text that was typed, and become numbers only in Parametri.
    QString DistRighe = "50";
    int NumRighe = 99;
    QString HTitolo = "1.8";
    // A place in Scale, not the scale: 1 stands for 1 : 1000.
    int Scala = 1;
    // Not kept between runs; at first the sheet draws the outline and no points.
    bool DisPunti = false, DisCont = true, PuntiSconosciuti = false, PuntiAZero = false, ContorniAZero = false;
};

// Whatever is absent gets a default, and numbers are read against their limits. The five values
// about points and outlines are not read, and so keep the initial values of DatiQuadro.
DatiQuadro Leggi(const FileIni& ini)
{
    DatiQuadro d;
    d.Descrizione = ini.LeggiBooleano(Sezione, "Descr", true);
    d.Data = ini.LeggiBooleano(Sezione, "Data", false);
    d.AreaPiana = ini.LeggiBooleano(Sezione, "SupPiana", true);
    d.AreaInclinata = ini.LeggiBooleano(Sezione, "SupIncl", false);
    d.TestoDescrizione = ini.LeggiTesto(Sezione, "DescrText", TraduciStringa("Nota:") + " ");
    d.TestoData = ini.LeggiTesto(Sezione, "DataText", TraduciStringa("Data:") + " ");
    d.TestoAreaPiana = ini.LeggiTesto(Sezione, "SupPianaText", TraduciStringa("Area:") + " ");
    d.TestoAreaInclinata = ini.LeggiTesto(Sezione, "SupInclText", TraduciStringa("Area inclinata:") + " ");
    // This key must be spelled as in Scrivi, or the stored shift would no longer be found.
    d.Correzione = LeggiNelIntervallo(ini, Sezione, "Correzzione", d.Correzione, Limiti::SpostamentoTestoTavola);
    d.Mq = ini.LeggiBooleano(Sezione, "SupMq", true);
    d.Ha = ini.LeggiBooleano(Sezione, "SupHa", false);
    d.DistRighe = LeggiTestoNelIntervallo(ini, Sezione, "DistRighe", "50", Limiti::DistanzaCelleTavola);
    d.NumRighe = LeggiNelIntervallo(ini, Sezione, "NumRighe", d.NumRighe, Limiti::CelleTavola);
    d.HTitolo = LeggiTestoNelIntervallo(ini, Sezione, "HTitolo", "1.8", Limiti::AltezzaTesto);
    // A stored 2000 becomes place 3. The default of 100 is not in the list, so without a stored
    // scale the choice falls on place 1, as it does for a stored number that the list lacks.
    const int scala = LeggiNelIntervallo(ini, Sezione, "ScalaTesti", 100, Interi(1));
    d.Scala = Scale.contains(scala) ? int(Scale.indexOf(scala)) : 1;
    return d;
}

// Takes the same keys as Leggi: a value added to one must be added to the other to be remembered.
void Scrivi(FileIni& ini, const DatiQuadro& d)
{
    ini.ScriviBooleano(Sezione, "Descr", d.Descrizione);
    ini.ScriviBooleano(Sezione, "Data", d.Data);
    ini.ScriviBooleano(Sezione, "SupPiana", d.AreaPiana);
    ini.ScriviBooleano(Sezione, "SupIncl", d.AreaInclinata);
    ini.ScriviTesto(Sezione, "DescrText", d.TestoDescrizione);
    ini.ScriviTesto(Sezione, "DataText", d.TestoData);
    ini.ScriviTesto(Sezione, "SupPianaText", d.TestoAreaPiana);
    ini.ScriviTesto(Sezione, "SupInclText", d.TestoAreaInclinata);
    ini.ScriviIntero(Sezione, "Correzzione", d.Correzione);
    ini.ScriviBooleano(Sezione, "SupMq", d.Mq);
    ini.ScriviBooleano(Sezione, "SupHa", d.Ha);
    ini.ScriviTesto(Sezione, "DistRighe", d.DistRighe);
    ini.ScriviTesto(Sezione, "NumRighe", QString::number(d.NumRighe));
    ini.ScriviTesto(Sezione, "HTitolo", d.HTitolo);
    // The way back from place to number: place 3 is written as 2000.
    ini.ScriviIntero(Sezione, "ScalaTesti", Scale.value(d.Scala, 1000));
}

// Turns the texts into measures and the place of the scale into its number. A distance that cannot
// be read becomes 25 and a title height 1.8, and there is at least one cell to a row, so the sheet
// gets a usable number in each case.
ParametriTavola Parametri(const DatiQuadro& d, bool colori)
{
    return {.Descrizione = d.Descrizione,
            .Data = d.Data,
            .AreaPiana = d.AreaPiana,
            .AreaMq = d.Mq,
            .AreaHa = d.Ha,
            .DistanzaRighe = LeggiMisura(d.DistRighe).value_or(25),
            .CellePerRiga = std::max(1, d.NumRighe),
            .AltezzaTitolo = LeggiMisura(d.HTitolo).value_or(1.8),
            .Scala = Scale.value(d.Scala, 1000),
            .Colori = colori,
            .Punti = d.DisPunti,
            .PolilineaContorni = d.DisCont};
}

// The controls are tied to the caller's DatiQuadro by reference, so it must outlive the dialog,
// and the caller finds the answers there once Esegui returns.
class TFinDisegnaQuadro : public Dialogo {
public:
    TFinDisegnaQuadro(DatiQuadro& dati, bool gruppoColore)
        : Dialogo("FinDisegnaQuadro", "Disegna cartografia"), m_d(dati), m_colore(LeggiColoreLavoro())
    {
        // Built in the order of Scale, so that the place of the chosen button is the value that
        // Scala holds.
        QStringList scale;
        for (const int scala : Scale)
            scale << Format("1 : %d", scala);
        Elementi colonnaDestra{
            GruppoOpzioni("GruppoScalaTesti", "Scala testi:", m_d.Scala, scale, 2), GruppoDisegna(),
            Riquadro("GbUnit", "Unita' aree:",
                     {InLinea({Spunta("cbTipoUnita0", "mq", m_d.Mq), Spunta("cbTipoUnita1", "ha", m_d.Ha)})})};
        // Without this group the dialog offers no colour, and CreaTavolaRilievo passes the same
        // flag on as Colori.
        if (gruppoColore)
            colonnaDestra.push_back(GruppoColore());
        Componi({Affiancati({Pila({GruppoRighe(), GruppoInfo()}), Pila(colonnaDestra)})},
                {PulsanteOk("btOk", "&Ok"), PulsanteAnnulla("btAnnulla", "&Annulla")},
                {Pulsante("FoglioButton", "Foglio", MostraFoglio)});
        // The counter exists only once GruppoInfo has run inside Componi, which fills the pointer;
        // before that it is null.
        m_sposta->setSingleStep(2);
    }

private:
    // The distance is checked with LeggiMisura, the reader that Parametri uses later, so a text
    // that passes here does not end in the fallback there.
    Elemento GruppoRighe()
    {
        return Riquadro("GbRighe", "Righe:",
                        {CampoTesto("DistRighe", "Distanza:", m_d.DistRighe)
                             .Larghezza(8)
                             .Verifica([this] { return LeggiMisura(m_d.DistRighe).has_value(); },
                                       "Attenzione: la distanza tra le righe non e' corretta")
                             .Numerico(Limiti::DistanzaCelleTavola),
                         Contatore("NumRighe", "Numero:", m_d.NumRighe, 1, 99)});
    }

    // The row for the inclined area is built but never visible; its two values are still read and
    // written with the others, so what the settings hold for them is carried along.
    Elemento GruppoInfo()
    {
        // Ties one check box to one text: attivo is both the value of the box and what enables the
        // field beside it. Both arguments are references to fields of m_d, not to copies.
        const auto riga = [this](const char* spunta, const char* campo, const char* testo, bool& attivo,
                                 QString& valore) {
            return InLinea({Spunta(spunta, testo, attivo), CampoTesto(campo, {}, valore).AttivoCon(attivo)});
        };
        return Riquadro(
            "GbInfoRil", "Informazioni rilievo:",
            {riga("CheckBoxDescrizione", "EditDescrizione", "Descrizione:", m_d.Descrizione, m_d.TestoDescrizione),
             riga("CheckBoxData", "EditData", "Data:", m_d.Data, m_d.TestoData),
             riga("CheckBoxAreaPiana", "EditAreaPiana", "Area:", m_d.AreaPiana, m_d.TestoAreaPiana),
             riga("CheckBoxAreaInclinata", "EditAreaInclinata", "Area Inclinata:", m_d.AreaInclinata,
                  m_d.TestoAreaInclinata)
                 .VisibileSe([] { return false; }),
             Contatore("SESpostaTxt", "Spostamento testo:", m_d.Correzione,
                       Limiti::SpostamentoTestoTavola.MinimoIntero(), Limiti::SpostamentoTestoTavola.MassimoIntero())
                 .In(m_sposta),
             CampoTesto("HTitolo", "Altezza del testo:", m_d.HTitolo)
                 .Larghezza(8)
                 .Verifica([this] { return LeggiMisura(m_d.HTitolo).has_value(); },
                           "Attenzione: l'altezza del titolo non e' corretta")
                 .Numerico(Limiti::AltezzaTesto)});
    }

    /// What the side-by-side sheet draws beside the triangles. The finer choices under each box stay hidden.
    Elemento GruppoDisegna()
    {
        // The hidden boxes would also follow the check box above them, through AttivoCon, if they
        // were shown.
        const auto nascosto = [] { return false; };
        return Pila({Spunta("cbDisPunti", "Disegna punti:", m_d.DisPunti),
                     Riquadro("gbDisegnaPunti", {},
                              {Spunta("cbPunti0", "Disegna anche i punti con quota sconosciuta", m_d.PuntiSconosciuti),
                               Spunta("cbPunti1", "Disegna i punti a quota 0", m_d.PuntiAZero)})
                         .AttivoCon(m_d.DisPunti)
                         .VisibileSe(nascosto),
                     Spunta("cbDisCont", "Disegna polilinea contorni:", m_d.DisCont),
                     Riquadro("GroupBox1", {}, {Spunta("cbCont0", "Disegna i contorni a quota 0", m_d.ContorniAZero)})
                         .AttivoCon(m_d.DisCont)
                         .VisibileSe(nascosto)});
    }

    Elemento GruppoColore() { return GruppoColoreLavoro(*this, m_colore, true); }

    DatiQuadro& m_d;
    Colore m_colore;
    // Belongs to the dialog's controls; kept only to set its step.
    QSpinBox* m_sposta = nullptr;
};

} // namespace

void CreaTavolaRilievo(TipoTavola tipo, bool gruppoColore)
{
    // Lives until SalvaTavola returns, because the callback below writes through it.
    FileIni ini = IniProgramma();
    DatiQuadro dati = Leggi(ini);
    {
        // The block ends the dialog before the sheet is made; the answers survive in dati.
        TFinDisegnaQuadro finestra(dati, gruppoColore);
        if (!finestra.Esegui())
            return;
    }
    // Raggruppa takes all the keys as one group, and its result goes back to SalvaTavola.
    SalvaTavola(tipo == TipoTavola::Sovrapposta, Parametri(dati, gruppoColore),
                [&] { return ini.Raggruppa([&] { Scrivi(ini, dati); }); });
}

} // namespace korvine
