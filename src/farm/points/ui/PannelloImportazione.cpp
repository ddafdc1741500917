/*
 * Builds the import panel for one format and starts the import. The format is fixed at
 * construction and decides the captions, the file filter and the groups of options. The controls
 * are bound to members of m_opzioni, so there is no step that collects their values: Importa
 * checks the fields, adds the destination height and hands the options to the function given by
 * the caller. The points table is read here to see whether it holds data and which heights it has,
 * but is not written.
 */
#include "farm/points/ui/PannelloImportazione.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/points/ui/PercorsoScelto.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"

namespace korvine {

namespace {

// Filtro alternates descriptions and patterns, separated by a vertical bar.
struct TestiFile {
    Didascalia Etichetta;
    Didascalia Filtro;
};

TestiFile TestiDi(const FormatoImportazione& formato)
{
    // The field books of one program may bear the extension of another.
    const auto oQualsiasi = [](const Didascalia& filtro) {
        // Appends a second choice to the filter: one ending in |*.vxw goes on with |Tutti i
        // files|*.*, in the translated wording.
        return QString(filtro + "|" + TraduciDizionario("Tutti i files") + "|*.*");
    };
    // Modes with wording of their own are matched first. The DXF modes share one wording and are
    // caught by type below, and whatever remains is treated as ASCII.
    switch (formato.Modo) {
    case ModoImporta::FerrundDos:
        return {.Etichetta = "Directory di Vexil FERRUND DOS:",
                .Filtro = oQualsiasi(TraduciDizionario("Lavori di Vexil FERRUND 7.1x|VX*.dbf"))};
    case ModoImporta::Ferrund:
        return {.Etichetta = "Directory di Vexil FERRUND:",
                .Filtro = oQualsiasi(TraduciDizionario("Lavori di Vexil FERRUND 8.x|*.vxw"))};
    case ModoImporta::Lumbro:
        return {.Etichetta = "Directory di Vexil Lumbro 1.x Win:",
                .Filtro = oQualsiasi(TraduciDizionario("Lavori di Vexil Lumbro 1.x Win|VX000.dbf"))};
    case ModoImporta::VgpUtm:
    case ModoImporta::VgpWgs84: return {.Etichetta = "Directory di VxGps:", .Filtro = "Files di VxGps|*.txt;*.vgp"};
    case ModoImporta::Krd: return {.Etichetta = "Directory di KRD:", .Filtro = "Files KRD|*.krd"};
    case ModoImporta::Krs: return {.Etichetta = "Directory KRS", .Filtro = "Files da KRS|*.krs"};
    case ModoImporta::Txt: return {.Etichetta = "Directory di TXT:", .Filtro = "Files da TXT|*.txt"};
    case ModoImporta::Dvw: return {.Etichetta = "Directory di Dravelt:", .Filtro = "Files di Dravelt|*.dvw"};
    }
    if (formato.Tipo == Sorgente::Dxf)
        return {.Etichetta = "Directory dei file DXF:", .Filtro = "Files DXF|*.dxf"};
    return {.Etichetta = "Directory di ASCII:", .Filtro = "Files di ASCII|*.*"};
}

} // namespace

// The controls keep references into m_opzioni, so the panel has to stay in place while they exist.
// m_formato is used as soon as the body starts, because Nome takes its prefix from it.
PannelloImportazione::PannelloImportazione(int modo, const Tabella& punti,
                                           std::function<bool(const OpzioniImportazione&)> importa)
    : Pannello("PannelloInput"), m_formato(FormatoDelModo(modo)), m_punti(punti), m_importa(std::move(importa)),
      m_opzioni(LeggiOpzioniImportazione(modo))
{
    setObjectName(objectName() + Nome(""));
    // The list has to exist before the drop-down that shows it. When the job already has points,
    // the first existing height is proposed instead of a new one.
    ElencaStrati(punti.NumeroRecord() > 0);
    Elementi gruppi = GruppiDelFormato();
    // The first group depends on the format: the destination where there is a layer to choose,
    // otherwise the check for duplicate points, whose tick is then shown but disabled.
    gruppi.insert(gruppi.begin(), m_formato.ConStrato() ? GruppoDestinazione() : GruppoControlloPunti());
    const Elemento pulsante = Pulsante(
                                  Nome("ImportaButton"), "Importa", [this] { Importa(); }, "ImportaDati")
                                  .AttivoSe([this] { return FileScelto(); });
    Componi({Affiancati({GruppoFile(), ColonnaInBasso(*this, pulsante)}), Affiancati(gruppi)});
    layout()->setContentsMargins({});
}

// Prefixes the control names with the source, so Nome("NomeLavoro") gives DXFNomeLavoro for a DXF.
// The array is indexed by the value of the enum: its order must match, and a new source needs its
// entry here or the index runs past the end.
QString PannelloImportazione::Nome(const char* resto) const
{
    static constexpr std::array prefissi{"Vexil", "Ascii", "DXF", "VxGps", "KRD", "TXT", "DVW"};
    return QString(prefissi[static_cast<int>(m_formato.Tipo)]) + resto;
}

Elemento PannelloImportazione::GruppoFile()
{
    // The folder and file name can be typed or filled in by Sfoglia, which writes to the same two
    // members. The browse button is named the other way round, with the prefix last, as in
    // SfogliaDXF.
    return Riquadro(Nome("FileDaImportare"), "File da importare:",
                    {RigaPercorso(*this, Nome("NomeDirectory"), TestiDi(m_formato).Etichetta, m_opzioni.Cartella),
                     InLinea({RigaPercorso(*this, Nome("NomeLavoro"), "Nome file:", m_opzioni.NomeFile),
                              Pulsante(
                                  "Sfoglia" + Nome(""), "Sfoglia...", [this] { Sfoglia(); }, "Apri")})});
}

Elemento PannelloImportazione::GruppoControlloPunti()
{
    // The formats that replace the job's points always merge those at one place.
    return Riquadro(
        Nome("ControlloPunti"), "Controllo punti:",
        {Spunta(Nome("EliminaDoppi"), "Elimina punti doppi", m_opzioni.Destinazione.EliminaDoppi).AttivoSe([this] {
            return m_formato.ConStrato();
        })});
}

Elemento PannelloImportazione::GruppoDestinazione()
{
    // The DXF names in this group are spelt Dxf, unlike the DXF that Nome would give, so they
    // cannot simply be built with it.
    const QString prefisso = m_formato.Tipo == Sorgente::Dxf ? "Dxf" : Nome("");
    // The order of the two entries carries the meaning: the first stands for CancellaDati being
    // false, the second for true. The question is disabled while the table is empty, since there
    // is nothing to keep or delete.
    const Elemento mantieni = GruppoOpzioni(prefisso + "MantieniDati",
                                            "Il lavoro contiene già dei dati:", m_opzioni.Destinazione.CancellaDati,
                                            {"Aggiungi i nuovi dati", "Cancella dati esistenti"})
                                  .AttivoSe([this] { return m_punti.NumeroRecord() > 0; });
    const Elemento strato = Tendina(prefisso + "NomeStrato", {}, m_strato).VociDa([this] { return m_strati; });
    // The whole pile is disabled for a format that replaces everything, as neither question
    // applies to it.
    return Pila({mantieni, Riquadro(prefisso + "Importa", "Importa come strato/modello:", {strato})}).AttivoSe([this] {
        return !m_formato.SostituisceTutto();
    });
}

Elementi PannelloImportazione::GruppiDelFormato()
{
    // Sources without a case of their own share the default, a single group for the borders.
    switch (m_formato.Tipo) {
    case Sorgente::Vexil: return GruppiVexil();
    case Sorgente::Dxf: return GruppiDxf();
    case Sorgente::VxGps: return GruppiVxGps();
    case Sorgente::Ascii:
        return {Pila({GruppoControlloPunti(),
                      Spunta("AsciiPuntoSenzaNum", "Contrassegna punti senza numero", m_opzioni.PuntoSenzaNum)
                          .VisibileSe([this] { return QString(m_formato.Colonne).contains(u','); })})};
    default:
        return {Riquadro(Nome("ControlloBordi"), "Controllo bordi:",
                         {Spunta(Nome("BordiAutomatici"), "Bordi automatici", m_opzioni.BordiAutomatici)})};
    }
}

Elementi PannelloImportazione::GruppiVexil()
{
    OpzioniVexil& vexil = m_opzioni.Vexil;
    // Two conditions at once: a chosen file and the one mode that has these lines. The
    // note-in-height tick belongs to a different mode, so the two are not enabled together.
    const auto conLinee7 = [this] { return FileScelto() && m_formato.Modo == ModoImporta::Ferrund; };
    return {
        Pila({GruppoControlloPunti(),
              GruppoOpzioni("VexilCoordinate", "Coordinate:", vexil.Assolute, {"Locali", "Assolute"}, 2)
                  .AttivoSe([this] { return FileScelto(); })}),
        Pila({Spunta("VexilImportarePuntiStazione", "Imp. punti stazione", vexil.PuntiStazione),
              Spunta("VexilImportareNotaInQuota", "Imp. nota nella quota", vexil.NotaInQuota).AttivoSe([this] {
                  return m_formato.Modo == ModoImporta::Lumbro;
              }),
              Spunta("VexilImportareLinee7", "Importa linee 7 come discontinuità:", vexil.Linee7).AttivoSe(conLinee7),
              GruppoOpzioni("VexilContorni", {}, m_opzioni.SovrascriviContorni,
                            {"Aggiungere alle discontinuità esistenti", "Sovrascrivere le discontinuità esistenti"})})};
}

Elementi PannelloImportazione::GruppiDxf()
{
    // The mode is compared once, while the panel is built, and the returned function just repeats
    // the answer; that holds because the format does not change. Mode 66, for example, enables the
    // text distance alone, 65 the contour choice alone, and 67 the contour choice and both
    // distances.
    const auto neiModi = [modo = m_formato.Modo](std::vector<int> modi) {
        return [attivo = std::ranges::count(modi, modo) > 0] { return attivo; };
    };
    const bool facce = m_formato.Modo == ModoImporta::DxfFacce;
    // The same two options serve both cases under different captions: with faces, MaxDistCont is
    // the greatest distance between points; otherwise it is the one between a point and a
    // discontinuity.
    const Didascalie testi = facce ? Didascalie{"Triangoli:", "Massima distanza tra i punti:"}
                                   : Didascalie{"Contorni/Discontinuità:", "Max distanza PUNTO-DISC..:"};
    OpzioniPuntiDxf& dxf = m_opzioni.Dxf;
    return {Pila({GruppoControlloPunti(),
                  GruppoOpzioni("DXFContorni", testi[0], m_opzioni.SovrascriviContorni, {"Aggiungi", "Sovrascrivi"}, 2)
                      .AttivoSe(neiModi({65, 67, 68, 75}))}),
            Riquadro("DXFParametri", "Parametri vari:",
                     {Spunta("DxfImportaLayer", "Importa layer in descrizione", dxf.ImportaLayer),
                      Spunta("DxfPuntoSenzaNum", "Contrassegna punti senza numero", m_opzioni.PuntoSenzaNum),
                      CampoTesto("DxfMaxDistTxt", "Max distanza TESTO-PUNTO:", dxf.MaxDistTesto)
                          .Larghezza(8)
                          .Numerico(Limiti::DistanzaRicercaDXF)
                          .AttivoSe(neiModi({66, 67, 68, 70, 74})),
                      CampoTesto("DxfMaxDistCont", testi[1], dxf.MaxDistCont)
                          .Larghezza(8)
                          .Numerico(Limiti::DistanzaRicercaDXF)
                          .AttivoSe(neiModi({67, 68, 75}))})};
}

Elementi PannelloImportazione::GruppiVxGps()
{
    OpzioniVxGps& gps = m_opzioni.VxGps;
    return {
        Pila({GruppoControlloPunti(),
              TendinaLibera("VxGpsSeparatore", "Separatore:", gps.Separatore, QStringList{gps.Separatore})}),
        Riquadro({}, "Parametri vari:",
                 {Spunta("VxGpsImportaCD", "Importa contorni e discontinuità", gps.ImportaCD),
                  Spunta("VxGpsImportaLocali", "Importa in locale riferito alla base", gps.ImportaLocali),
                  InLinea({Spunta("CBCaposaldo", "Riferire al caposaldo:", gps.ConCaposaldo),
                           CampoTesto("Caposaldo", {}, gps.Caposaldo).Larghezza(10).AttivoCon(gps.ConCaposaldo)})})};
}

// Entry 0 stands for a new layer and the existing heights follow from 1. Entry 1 is chosen only if
// it is wanted and exists: a job without heights has a list of one entry and stays on 0.
void PannelloImportazione::ElencaStrati(bool primoEsistente)
{
    m_strati = QStringList{TraduciPerModulo("< Nuovo >")} + ElencaDescrizioniQuote();
    m_strato = primoEsistente && m_strati.size() > 1 ? 1 : 0;
}

void PannelloImportazione::Sfoglia()
{
    const auto file = ScegliFile({.Titolo = TraduciDizionario("Seleziona file"),
                                  .Filtro = TestiDi(m_formato).Filtro,
                                  .Percorso = m_opzioni.Cartella});
    // A cancelled choice leaves the folder and the name as they were.
    if (!file)
        return;
    // The path is split in two, and the folder is also where the next browse starts.
    m_opzioni.Cartella = CartellaDelFile(*file);
    m_opzioni.NomeFile = NomeDelFile(*file);
}

void PannelloImportazione::Importa()
{
    // A slip in a number is refused here, before the options are stored and anything is read.
    if (!Convalida())
        return;
    if (m_formato.ConStrato())
        m_opzioni.Destinazione.CampoQuota = ElencaCampiQuota(m_punti).value(m_strato - 1);
    // The options are handed over complete, as the callback does the actual import. If it reports
    // success the list of layers is built again, because the import may have added one; after a
    // failure the user's choice is kept.
    if (m_importa(m_opzioni))
        ElencaStrati(m_punti.NumeroRecord() == 0);
}

} // namespace korvine
