#include "farm/points/Cartografia.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/entities/Aree.h"
#include "cad/entities/Estensioni.h"
#include "cad/entities/Generi.h"
#include "cad/entities/Testi.h"
#include "cad/entities/Trasformazione.h"
#include "cad/snapselect/Zoom.h"
#include "farm/fieldlayout/pivot/DisegnoPivot.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/AreaLavoro.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Foglio.h"
#include "farm/jobs/plan/PuntiPlanimetria.h"
#include "farm/prescription/PoligoniShape.h"
#include "platform/Conversioni.h"
#include "platform/FileIni.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

constexpr Colore VerdeTriangoli = 32768;
const Punto2D NessunAngolo{QuotaMancante, -QuotaMancante};

/// Draws the field's triangles of known height moved by `spostamento`.
void DisegnaTriangoliRilievo(const std::vector<TriangoloLavoro>& triangoli, const QString& campo, Punto2D spostamento)
{
    const Attributi attributi{AttributiPlanimetria("TRIANGLES", VerdeTriangoli)};
    Attributi faccia = attributi;
    faccia.Tinta = VerdeTriangoli;
    faccia.TipoLinea = DaBlocco;
    for (const TriangoloLavoro& triangolo : triangoli) {
        if (ChiaveNome(triangolo.CampoQuota) != ChiaveNome(campo) ||
            std::ranges::any_of(triangolo.Vertici, [](const VerticeLavoro& v) { return !QuotaNota(v.Posizione.Z); }))
            continue;
        std::array<Punto3D, 3> angoli;
        for (int i = 0; i < 3; ++i)
            angoli[i] = triangolo.Vertici[i].Posizione + ConQuota(spostamento, 0);
        CreaFaccia3D(faccia, {.Modello = RiempimentoSolido, .Tinta = VerdeTriangoli}, angoli);
    }
}

/// The points, the outline and the limits of one survey, as far as the sheet asks for them, moved by `spostamento`.
void DisegnaPlanimetriaSpostata(const ParametriTavola& parametri, const TabellePlanimetria& tabelle,
                                const QString& campo, Punto2D spostamento)
{
    const int primo = Database.ListaEntita.Conta();
    DisegnaPuntiPlanimetria({.CampiQuota = {campo},
                             .Scala = parametri.Scala,
                             .DisegnaPunti = parametri.Punti,
                             .ContornoLimiti = parametri.PolilineaContorni},
                            tabelle);
    if (Database.ListaEntita.Conta() == primo)
        return;
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    for (auto r = record.begin() + primo; r != record.end(); ++r) {
        r->P1 = r->P1 + ConQuota(spostamento, 0);
        r->P2 = r->P2 + ConQuota(spostamento, 0);
    }
}

/// Moves all that a cell drew, from the record `primo` on, so that what it covers (triangles, outline, limits, names)
/// begins at `angolo` and lies under it, and gives what it covers then.
Rettangolo PosaCella(int primo, Punto2D angolo)
{
    Rettangolo coperto;
    for (const Entita entita : EntitaDi(Database.ListaEntita.Elementi(), primo))
        coperto.Includi(EstensioneEntita(entita).Pianta);
    if (coperto.Vuoto())
        return coperto;
    const Punto2D spostamento = angolo - Punto2D{coperto.Min.X, coperto.Max.Y};
    const Trasformazione sposta = Trasformazione::Spostamento({0, 0, 0}, ConQuota(spostamento, 0));
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    for (auto r = record.begin() + primo; r != record.end(); ++r)
        TrasformaRecord(*r, sposta);
    return {coperto.Min + spostamento, coperto.Max + spostamento};
}

void MostraEsalva(const QString& prefisso)
{
    CalcolaEstensioneVisibile();
    AggiornaVisibilitaEntita();
    AggiornaStatoOggetti();
    EseguiZoomEstensione({.Annullabile = false, .Tutto = true});
    Database.NomeDisegnoCorrente = Programma.CartellaDisegni + prefisso + Lavoro.LavoroCorrente + ".dxf";
    Database.DisegnoModificato = true; // until it has really been saved
    SalvaDisegno();
}

/// The value of the attribute that begins at `inizio`: up to the two blanks that open the next one.
QString ValoreAttributo(const QString& testo, qsizetype inizio)
{
    const qsizetype fine = testo.indexOf(u"  ", inizio);
    return TagliaSpazi(testo.mid(inizio, fine < 0 ? -1 : fine - inizio));
}

} // namespace

QString TitoloCella(const ParametriTavola& parametri)
{
    const DatiGeneraliLavoro dati = LeggiDatiGeneraliLavoro();
    QString titolo = TagliaSpazi(dati.Nome).isEmpty() ? Lavoro.LavoroCorrente : TagliaSpazi(dati.Nome);
    if (parametri.Descrizione && !TagliaSpazi(dati.Descrizione).isEmpty())
        titolo += " - " + TagliaSpazi(dati.Descrizione);
    if (parametri.Data && !TagliaSpazi(dati.Data).isEmpty())
        titolo += " - " + TagliaSpazi(dati.Data);
    if (parametri.AreaPiana) {
        // A surface that the archive holds as a text that is no number is shown as it stands, in either unit.
        const double area = dati.Superfici.Piana;
        const QString danneggiata =
            std::isnan(area) ? TagliaSpazi(LeggiSchedaLavoro().value_or(SchedaLavoro()).SuperficiePiana) : QString();
        const auto testo = [&](double divisore) {
            return std::isnan(area) ? danneggiata : TestoDecimali(area / divisore, 3);
        };
        if (parametri.AreaMq)
            titolo += " - " + TraduciFormato("Area: %s mq", testo(1));
        if (parametri.AreaHa)
            titolo += " - " + TraduciFormato("Area: %s ha", testo(10000));
    }
    return titolo;
}

bool DisegnaTavolaAffiancata(const ParametriTavola& parametri)
{
    // A damaged table stops the sheet before the drawing, or the sheet saved last, is lost.
    const Risultato<TabellePlanimetria> tabelle = LeggiTabellePlanimetria();
    if (!RiuscitoOAvvisa(tabelle))
        return false;
    const Risultato<std::vector<TriangoloLavoro>> letti = TriangoliDelLavoro().Leggi();
    if (!RiuscitoOAvvisa(letti))
        return false;
    const std::vector<TriangoloLavoro>& triangoli = *letti;
    RiuscitoOAvvisa(ScriviSuperficiLavoro(tabelle->Contorni)); // for the titles
    if (!CaricaPrototipo(ModoPrototipo::Prototipo1))
        return false;
    const Clessidra clessidra;
    const QStringList rilievi = ElencaCampiQuota();
    const QString titolo = TitoloCella(parametri);
    const Attributi titoli = AttributiPlanimetria("TITLES", Bianco);
    const double distanza = parametri.DistanzaRighe;
    const int perRiga = std::max(1, parametri.CellePerRiga);

    double x = 0, y = 0, minimo = 0;
    int k = 0;
    for (const QString& rilievo : rilievi) {
        x += distanza;
        const Punto2D cella{x, y};
        const Punto2D deiTriangoli = AngoloAltoSinistroTriangoli(triangoli, rilievo, NessunAngolo);
        Punto2D deiPunti = AngoloAltoSinistroPunti(tabelle->Punti, rilievo, NessunAngolo);
        // A survey without points of known height is placed by its triangles.
        if (deiPunti == NessunAngolo)
            deiPunti = deiTriangoli;

        const int primo = Database.ListaEntita.Conta();
        if (deiTriangoli != NessunAngolo) {
            const Punto2D posto =
                cella + Punto2D{std::abs(deiTriangoli.X - deiPunti.X), -std::abs(deiTriangoli.Y - deiPunti.Y)};
            DisegnaTriangoliRilievo(triangoli, rilievo, posto - deiTriangoli);
        }
        if (deiPunti != NessunAngolo)
            DisegnaPlanimetriaSpostata(parametri, *tabelle, rilievo, cella - deiPunti);
        // A survey that covers part of the field draws the outline beyond its own corner: the cell is placed by all
        // that it drew, right of the previous one and under the row's titles.
        if (const Rettangolo coperto = PosaCella(primo, cella); !coperto.Vuoto()) {
            minimo = std::min(minimo, coperto.Min.Y);
            x = std::max(x, coperto.Max.X);
        }
        CreaEntitaTesto(titoli, {.Testo = titolo,
                                 .Stile = Database.StileTestoCorrente,
                                 .Punto = ConQuota({cella.X, cella.Y + distanza / 6}, 0),
                                 .Altezza = parametri.AltezzaTesto()});
        if (++k % perRiga == 0) {
            k = 0;
            x = 0;
            y = minimo - distanza;
            minimo = 0;
        }
    }

    CalcolaEstensioneVisibile();
    DisegnaSquadraturaFoglio(ModoFoglio::Cartografia, parametri.Scala, Database.EstensioniDisegno.Pianta);
    MostraEsalva("TAV_AFF_");
    return true;
}

Colore ColoreIntermedio(int basso, int alto, Colore primo, Colore secondo, double valore)
{
    const double t =
        alto == basso ? (valore >= alto ? 1.0 : 0.0) : std::clamp((valore - basso) / (alto - basso), 0.0, 1.0);
    const auto canale = [t](int da, int a) { return da + int(std::nearbyint((a - da) * t)); };
    return ColoreRgb(canale(Rosso(primo), Rosso(secondo)), canale(Verde(primo), Verde(secondo)),
                     canale(Blu(primo), Blu(secondo)));
}

std::optional<Colore> ColorePoligono(const CPolig& poligono)
{
    const QString testo = QString::fromStdString(poligono.Descrizione);
    const auto numero = [](const QString& valore) {
        const std::optional<double> letto = LeggiReale(valore);
        if (!letto)
            throw Errore(TraduciFormato("'%s' non è un numero valido", valore.left(40)));
        return *letto;
    };
    if (const qsizetype dn = testo.indexOf(u"DN="); dn >= 0) {
        const QString valore = ValoreAttributo(testo, dn + 3);
        if (valore.isEmpty())
            return std::nullopt;
        return ColoreIntermedio(1, 12, ColoreRgb(255, 255, 0), ColoreRgb(0, 255, 255), numero(valore));
    }
    if (const qsizetype rate = testo.indexOf(u"rate="); rate >= 0) {
        const QString valore = ValoreAttributo(testo, rate + 5);
        if (valore.isEmpty())
            return std::nullopt;
        // Blue at 50, yellow at 100, red at 250, and a dose between them blended, so that each shows its own; below 50
        // towards the white of 0, and beyond 250 towards purple, which a dose nears as it grows and never reaches.
        const double dose = numero(valore);
        const Colore bianco = ColoreRgb(255, 255, 255), blu = ColoreRgb(0, 0, 255), giallo = ColoreRgb(255, 255, 0),
                     rosso = ColoreRgb(255, 0, 0), viola = ColoreRgb(96, 0, 128);
        if (dose < 50)
            return ColoreIntermedio(0, 50, bianco, blu, dose);
        if (dose <= 100)
            return ColoreIntermedio(50, 100, blu, giallo, dose);
        if (dose <= 250)
            return ColoreIntermedio(100, 250, giallo, rosso, dose);
        return ColoreIntermedio(0, 1000, rosso, viola, 1000 * (dose - 250) / dose);
    }
    return ColoreRgb(0, 255, 0);
}

namespace {

/// The rates, as the file writes them, that the sheet's three colours do not name.
QStringList DosiFuoriLegenda(std::span<const CPolig> poligoni)
{
    QStringList dosi;
    for (const CPolig& poligono : poligoni) {
        const QString testo = QString::fromStdString(poligono.Descrizione);
        if (testo.contains(u"DN="))
            continue;
        const qsizetype rate = testo.indexOf(u"rate=");
        const QString valore = rate < 0 ? QString() : ValoreAttributo(testo, rate + 5);
        const std::optional<double> dose = LeggiReale(valore);
        if (dose && *dose != 50 && *dose != 100 && *dose != 250 && !dosi.contains(valore))
            dosi << valore;
    }
    return dosi;
}

} // namespace

void DisegnaPoligoniPrescrizione()
{
    for (const CPolig& poligono : ListaPoligoniPrescrizione)
        if (poligono.Vertici.size() >= 3)
            if (const std::optional<Colore> colore = ColorePoligono(poligono))
                DisegnaAreaColorata(poligono, *colore);
    if (const QStringList dosi = DosiFuoriLegenda(ListaPoligoniPrescrizione); !dosi.isEmpty())
        ScriviMessaggio(
            TraduciFormato("Dosi diverse da 50, 100 e 250: %s, colorate tra il bianco di 0, il blu di 50, il "
                           "giallo di 100, il rosso di 250 e il viola delle dosi più alte",
                           dosi.mid(0, 5).join(", ") + (dosi.size() > 5 ? ", ..." : "")));
}

namespace {

/// The map that another job imported is drawn only if the user says so, and the sheet then names that job.
bool MappaDaDisegnare()
{
    if (ListaPoligoniPrescrizione.empty() || !LavoroMappaPrescrizione)
        return true;
    const LavoroDellaMappa corrente{Lavoro.LavoroCorrente, Programma.CartellaLavori};
    if (*LavoroMappaPrescrizione == corrente)
        return true;
    const QString lavoro = LavoroMappaPrescrizione->CartellaLavori == corrente.CartellaLavori
                               ? LavoroMappaPrescrizione->Lavoro
                               : LavoroMappaPrescrizione->CartellaLavori + LavoroMappaPrescrizione->Lavoro;
    if (MostraMessaggioDomanda(TraduciFormato("La mappa di prescrizione importata per ultima è del lavoro %s, non di "
                                              "%s.\nDisegnarla nella tavola di %s?",
                                              lavoro, corrente.Lavoro, corrente.Lavoro)) != Risposta::Si)
        return false;
    ScriviMessaggio(TraduciFormato("Tavola di %s con la mappa di prescrizione del lavoro %s", corrente.Lavoro, lavoro));
    return true;
}

} // namespace

bool DisegnaTavolaSovrapposta(const ParametriTavola& parametri)
{
    if (!CaricaPrototipo(ModoPrototipo::Prototipo1))
        return false;
    const Clessidra clessidra;
    if (parametri.Colori) {
        try {
            if (MappaDaDisegnare())
                DisegnaPoligoniPrescrizione();
        } catch (const Errore& errore) {
            MostraErrore(errore.Motivo());
            return false;
        }
        DisegnaPivotCartografia();
    }
    MostraEsalva("TAV_SOVR_");
    // Without a prescription map read in this session and without pivots the sheet is empty; say why.
    if (Database.ContatoreEntita == 0)
        ScriviMessaggio(
            TraduciStringa("Tavola vuota: nessuna mappa di prescrizione importata e nessun pivot nel lavoro"));
    return true;
}

bool SalvaTavola(bool sovrapposta, const ParametriTavola& parametri, const std::function<Esito()>& impostazioni)
{
    const QString tavola =
        Programma.CartellaDisegni + (sovrapposta ? "TAV_SOVR_" : "TAV_AFF_") + Lavoro.LavoroCorrente + ".dxf";
    QStringList file{IniProgramma().Percorso(), tavola, FileArchivioLavori()};
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo);
    bool salvata = false;
    const Esito fatto = TuttoONiente(file, [&]() -> Esito {
        if (const Esito scritte = impostazioni(); !scritte)
            return scritte;
        if (sovrapposta)
            AggiornaSuperficiLavoro();
        salvata = (sovrapposta ? DisegnaTavolaSovrapposta(parametri) : DisegnaTavolaAffiancata(parametri)) &&
                  !Database.DisegnoModificato;
        // Whatever stopped the sheet has said why.
        return salvata ? Esito() : Errore(QString());
    });
    if (!fatto && !fatto.Motivo().isEmpty())
        MostraErrore(fatto.Motivo());
    return salvata && fatto;
}

} // namespace korvine
