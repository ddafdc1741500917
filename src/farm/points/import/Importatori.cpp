#include "farm/points/import/Importatori.h"

#include "cad/drawingfiles/LetturaDXF.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Tabelle.h"
#include "farm/points/import/FilePunti.h"
#include "farm/points/import/ImportaDxf.h"
#include "farm/points/import/TriangoliDaLinee.h"
#include "farm/prescription/Scambio.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Tentativi.h"

#include <map>
#include <set>

namespace korvine {

namespace {

const DestinazionePunti AlPostoDiTutti{.CancellaDati = true};

/// Names the file, of that kind, in the wait window and as the origin of the heights.
QByteArray Carica(Importazione& importazione, const QString& tipo, const QString& codice)
{
    const QString file = importazione.Opzioni().File();
    importazione.Progresso().ImpostaTesto(TraduciFormato("Caricamento file di %s...", tipo));
    importazione.Descrizione = TraduciFormato("Input dal file %s di %s", file, tipo);
    importazione.Origine = codice;
    Risultato<QByteArray> byte = LeggiFile(file);
    Esigi(byte);
    return *byte;
}

QStringList CaricaRighe(Importazione& importazione, const QString& tipo, const QString& codice)
{
    return DividiRighe(DecodificaTesto(Carica(importazione, tipo, codice)));
}

/// Gives the record of each point.
std::vector<int> SalvaTutti(Importazione& importazione, const std::vector<PuntoLetto>& letti)
{
    std::vector<int> record;
    for (const PuntoLetto& letto : letti) {
        record.push_back(importazione.Salva(letto.Punto));
        importazione.Progresso().Avanza();
    }
    return record;
}

/// Joins the points of the border, whatever lies between them in the file. Their names must be final.
void CollegaBordo(Importazione& importazione, const std::vector<PuntoLetto>& letti, const std::vector<int>& record)
{
    if (!importazione.Opzioni().BordiAutomatici)
        return;
    std::optional<int> precedente;
    for (std::size_t i = 0; i < letti.size(); ++i) {
        if (!letti[i].Tratto)
            continue;
        if (precedente)
            importazione.Collega(*precedente, record[i], TipoSegmento::Contorno);
        precedente = record[i];
    }
}

/// The points of a file in degrees that take the place of the job's, or come into a job without points, give it their
/// grid; added to other points, they leave the job's grid as it was.
void AdottaGriglia(Importazione& importazione, const GrigliaUTM& griglia, bool sostituiti)
{
    if (ZonaValida(griglia.Zona) && (sostituiti || importazione.Punti().NumeroRecord() == 0))
        importazione.Fuso = griglia.Fuso();
}

/// Points in degrees added to a job that has some join its grid, on whichever side of the equator or zone border they
/// lie; those that take the place of the job's, or come into an empty one, take their first point's.
GrigliaUTM GrigliaDiPartenza(Importazione& importazione)
{
    return importazione.Opzioni().Destinazione.CancellaDati || importazione.Punti().NumeroRecord() == 0
               ? GrigliaUTM()
               : GrigliaDeiPuntiDelLavoro();
}

void ImportaKRD(Importazione& importazione)
{
    GrigliaUTM griglia;
    const auto letti = importazione.Opzioni().Modo == ModoImporta::Krd
                           ? AnalizzaKRD(CaricaRighe(importazione, "KRD", "KD"), griglia)
                           : AnalizzaKRS(CaricaRighe(importazione, "KRS", "KS"), griglia);
    AdottaGriglia(importazione, griglia, true);
    Tabella& punti = importazione.Punti();
    punti.Svuota();
    Esigi(AggiungiCampoQuota(punti, Lavoro.LavoroCorrente, {.ConNota = false}));
    importazione.Inizia(int(letti.size()), AlPostoDiTutti);

    importazione.QuoteDelFile = true;
    const std::vector<int> record = SalvaTutti(importazione, letti);
    if (const auto seconda = punti.TrovaCampo(NomeCampoQuota(2)))
        for (std::size_t i = 0; i < letti.size(); ++i)
            importazione.ScriviQuota(record[i], *seconda, *letti[i].SecondaQuota);
    CollegaBordo(importazione, letti, record);
}

void ImportaTXT(Importazione& importazione)
{
    const auto letti = AnalizzaTXT(CaricaRighe(importazione, "TXT", "TX"));
    importazione.PosizioniDelFile = importazione.QuoteDelFile = true;
    importazione.Inizia(int(letti.size()), AlPostoDiTutti);
    CollegaBordo(importazione, letti, SalvaTutti(importazione, letti));
}

void ImportaDVW(Importazione& importazione)
{
    const auto letti = AnalizzaDVW(CaricaRighe(importazione, "DVW", "DV"));
    importazione.PosizioniDelFile = importazione.QuoteDelFile = true;
    importazione.Inizia(int(letti.size()), AlPostoDiTutti);
    const std::vector<int> record = SalvaTutti(importazione, letti);

    // A point that comes twice takes the later number, made fit for the table as the first one was.
    const int num = EsigiCampo(importazione.Punti(), "NUM");
    std::map<int, std::size_t> ultimo;
    for (std::size_t i = 0; i < letti.size(); ++i)
        ultimo[record[i]] = i;
    std::set<int> nominati;
    for (std::size_t i = 0; i < letti.size(); ++i)
        if (!nominati.insert(record[i]).second && ultimo[record[i]] == i)
            importazione.Punti().ScriviTesto(record[i], num, importazione.NomeArchiviabile(letti[i].Punto.Nome));
    CollegaBordo(importazione, letti, record);
}

void ImportaVGP(Importazione& importazione)
{
    const OpzioniImportazione& opzioni = importazione.Opzioni();
    const QStringList righe = CaricaRighe(importazione, "VxGps", "VG");
    // The file names its zone, not its hemisphere.
    GrigliaUTM griglia = GrigliaDiPartenza(importazione);
    bool relativi = false;
    const auto letti = AnalizzaVGP(righe, opzioni.Modo == ModoImporta::VgpWgs84, opzioni.VxGps, griglia, &relativi);
    AdottaGriglia(importazione, griglia, opzioni.Destinazione.CancellaDati);
    // Points that count from the base lie in no grid, as the job import of such a survey makes its job: the job is
    // local, and the exports in degrees refuse it.
    importazione.Locale = relativi;
    importazione.PosizioniDelFile = opzioni.Modo != ModoImporta::VgpWgs84;
    importazione.QuoteDelFile = true;
    importazione.Inizia(int(letti.size()));

    const std::vector<int> record = SalvaTutti(importazione, letti);
    for (std::size_t i = 1; opzioni.VxGps.ImportaCD && i < letti.size(); ++i)
        if (letti[i - 1].Tratto && letti[i].Tratto)
            importazione.Collega(record[i - 1], record[i], *letti[i].Tratto);
}

void ImportaASCII(Importazione& importazione)
{
    const QString colonne = FormatoDelModo(importazione.Opzioni().Modo).Colonne;
    GrigliaUTM griglia = GrigliaDiPartenza(importazione);
    const auto letti = AnalizzaASCII(CaricaRighe(importazione, "ASCII", "AS"), colonne, griglia);
    AdottaGriglia(importazione, griglia, importazione.Opzioni().Destinazione.CancellaDati);
    importazione.PosizioniDelFile = !colonne.contains(u"Lat");
    importazione.QuoteDelFile = true;
    importazione.Inizia(int(letti.size()));
    SalvaTutti(importazione, letti);
}

void ImportaLinee3D(Importazione& importazione)
{
    importazione.Progresso().ImpostaTesto(TraduciStringa("Caricamento dxf..."));
    auto linee = LeggiEntitaDXF(importazione.Opzioni().File(), "L");
    if (!linee)
        throw Errore(TraduciStringa("Attenzione: errore durante l'import del dxf") + "\n(" + linee.Motivo() + ")");
    for (InfoEntita& linea : *linee)
        for (Punto3D* estremo : {&linea.P1, &linea.P2})
            *estremo = {AlMillimetro(estremo->X), AlMillimetro(estremo->Y), QuotaAlMillimetro(estremo->Z)};
    importazione.AltreQuoteVuote = true;
    SalvaTriangolazione(importazione, CercaTriangoliDaLinee(*linee));
}

/// Empty for a format whose layout is not known.
Importatore ImportatoreDi(const FormatoImportazione& formato)
{
    switch (formato.Tipo) {
    case Sorgente::Vexil: return ImportaLibretto;
    case Sorgente::Ascii: return *formato.Colonne ? ImportaASCII : nullptr;
    case Sorgente::VxGps: return ImportaVGP;
    case Sorgente::Krd: return ImportaKRD;
    case Sorgente::Txt: return ImportaTXT;
    case Sorgente::Dvw: return ImportaDVW;
    case Sorgente::Dxf: return formato.Modo == ModoImporta::DxfLinee3D ? ImportaLinee3D : ImportaEntitaDXF;
    }
    return {};
}

} // namespace

bool FormatoSupportato(const FormatoImportazione& formato)
{
    return bool(ImportatoreDi(formato));
}

bool ImportaPunti(Tabella& punti, const OpzioniImportazione& opzioni)
{
    if (const Importatore importatore = ImportatoreDi(FormatoDelModo(opzioni.Modo)))
        return EseguiImportazione(punti, opzioni, importatore);
    MostraErrore(TraduciStringa("ATTENZIONE: Questo formato non è supportato"));
    return false;
}

} // namespace korvine
