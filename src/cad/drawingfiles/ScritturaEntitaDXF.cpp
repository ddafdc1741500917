#include "cad/drawingfiles/ScritturaEntitaDXF.h"

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/drawingfiles/ScritturaFigureDXF.h"
#include "cad/drawingfiles/ScritturaPolilineeDXF.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/FormaTesto.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

/// For the kinds that have no linetype.
void IniziaSenzaTipoLinea(ScrittoreDXF& dxf, std::string_view tipo, std::int64_t handle, const InfoEntita& record)
{
    dxf.Inizia(tipo, handle);
    dxf.ScriviLayer(record.IndiceLayer);
    dxf.ScriviColoreDXF(record);
}

void ScriviCroce(ScrittoreDXF& dxf, const InfoEntita& punto, Punto2D primoBraccio, Punto2D secondoBraccio)
{
    const double scala = Impostazioni.DimensionePunto;
    const double lunghezza = scala > 0 ? scala / 10 : -scala;
    const Punto3D& centro = punto.P1;
    for (const Punto2D braccio : {primoBraccio * lunghezza, secondoBraccio * lunghezza})
        ScriviLineaDXF(dxf, dxf.NuovoHandle(), {punto.IndiceLayer, punto.ValoreColore, DaLayer, punto.IndiceColore},
                       {centro.X - braccio.X, centro.Y - braccio.Y, centro.Z},
                       {centro.X + braccio.X, centro.Y + braccio.Y, centro.Z});
}

void ScriviPuntoDXF(ScrittoreDXF& dxf, const InfoEntita& punto)
{
    switch (dxf.Formato.Punti) {
    case FormatoPunto::Punto:
        IniziaSenzaTipoLinea(dxf, "POINT", punto.Identificativo, punto);
        return dxf.Punto(10, punto.P1);
    case FormatoPunto::CroceDritta: return ScriviCroce(dxf, punto, {0, 1}, {1, 0});
    case FormatoPunto::CroceObliqua: return ScriviCroce(dxf, punto, Versore(PiGreco / 4), Versore(-PiGreco / 4));
    case FormatoPunto::Nessuno: return;
    }
}

void ScriviCerchioDXF(ScrittoreDXF& dxf, const InfoEntita& cerchio, std::string_view tipo = "CIRCLE")
{
    dxf.Inizia(tipo, cerchio.Identificativo, AspettoDi(cerchio));
    dxf.Punto(10, cerchio.P1);
    dxf.Misura(40, cerchio.RaggioAltezza);
}

void ScriviArcoDXF(ScrittoreDXF& dxf, const InfoEntita& arco)
{
    ScriviCerchioDXF(dxf, arco, "ARC");
    dxf.ScriviGradi(50, arco.Angolo1);
    dxf.ScriviGradi(51, arco.Angolo2);
}

void ScriviEllisseDXF(ScrittoreDXF& dxf, const InfoEntita& ellisse)
{
    const int decimali = dxf.Opzioni.Decimali + 10;
    dxf.Inizia("ELLIPSE", ellisse.Identificativo, AspettoDi(ellisse));
    dxf.Punto(10, ellisse.P1);
    // The axis is measured from the centre: its length is the radius, and its digits turn the far end.
    dxf.Misura(11, ellisse.P2.X);
    dxf.Misura(21, ellisse.P2.Y);
    dxf.Misura(31, ellisse.P2.Z);
    dxf.Reale(40, ellisse.RaggioAltezza, decimali);
    dxf.Reale(41, ellisse.Angolo1, decimali);
    dxf.Reale(42, ellisse.Angolo2, decimali);
}

const InfoStile& StileDi(const InfoEntita& testo)
{
    return Database.ListaStiliTesto[Database.ListaStiliTesto.Valido(testo.Stile()) ? testo.Stile() : 0];
}

/// From the start of one line of a text to that of the next.
Punto2D Interlinea(const InfoEntita& testo)
{
    const InfoStile& stile = StileDi(testo);
    Punto2D passo{0, -1};
    // As the text is drawn: a text with letters that its stroke font lacks is drawn in the host's font.
    if (Database.ListaFonti.Valido(stile.Fonte - 1) && !FormaTesto(testo).TrueType()) {
        const InfoFonte& fonte = Database.ListaFonti[stile.Fonte - 1];
        passo = {};
        for (const InfoTrattoGlifo& tratto : fonte.Caratteri['\n'])
            passo = passo + tratto.Spostamento / fonte.UnitaAltezza;
        passo.X *= stile.FattoreLarghezza * testo.FattoreLarghezza;
    }
    const Punto2D direzione = Versore(testo.Angolo1);
    return (direzione * passo.X + Perpendicolare(direzione) * passo.Y) * testo.RaggioAltezza;
}

/// Only this program reads our MTEXT, which has a TEXT's groups: a file that declares a version for other programs
/// gets a TEXT, which every version has. Other programs drop an ATTRIB that follows no reference, as one that was
/// exploded does: for them it is an ATTDEF, which keeps its tag, prompt and value and which GDAL reads as a text.
std::string_view NomeTipoTesto(TipoTesto tipo, const FormatoDXF& formato)
{
    const bool altrui = PerAltriProgrammi(formato);
    if (tipo == TipoTesto::DefinizioneAttributo || (tipo == TipoTesto::Attributo && altrui))
        return "ATTDEF";
    if (tipo == TipoTesto::AttributoDiBlocco || (tipo == TipoTesto::Attributo && !altrui))
        return "ATTRIB";
    return tipo == TipoTesto::Multilinea && !altrui ? "MTEXT" : "TEXT";
}

struct RigaDXF {
    QStringView Testo;
    Punto2D Inizio;
    std::int64_t Handle = 0;
};

void ScriviRigaTesto(ScrittoreDXF& dxf, const InfoEntita& testo, std::string_view nome, const RigaDXF& riga)
{
    // Readers of the later versions look for the entity's layer and the text's groups under these markers.
    const bool multilinea = nome == "MTEXT";
    dxf.Inizia(nome, riga.Handle);
    if (multilinea)
        dxf.Voce(100, "AcDbEntity");
    dxf.ScriviLayer(testo.IndiceLayer);
    dxf.ScriviColoreDXF(testo);
    if (multilinea)
        dxf.Voce(100, "AcDbMText");
    dxf.Punto(10, {riga.Inizio.X, riga.Inizio.Y, testo.P1.Z});
    dxf.Misura(40, testo.RaggioAltezza);
    if (dxf.Formato.Fonti)
        dxf.Testo(7, StileDi(testo).Nome);
    dxf.ScriviGradi(50, testo.Angolo1);
    dxf.Misura(41, testo.FattoreLarghezza);
    if (nome == "ATTRIB" || nome == "ATTDEF") {
        dxf.Intero(70, testo.Opzioni);
        if (nome == "ATTDEF")
            dxf.Testo(3, testo.Richiesta());
        dxf.Testo(2, testo.Etichetta());
    }
    dxf.Testo(1, riga.Testo);
}

/// One entity for each line that is not empty. An attribute is written even without a value.
void ScriviTestoDXF(ScrittoreDXF& dxf, const InfoEntita& testo, TipoTesto tipo)
{
    const std::string_view nome = NomeTipoTesto(tipo, dxf.Formato);
    const bool ancheVuoto = nome == "ATTRIB" || nome == "ATTDEF";
    if (!HaRitornoACapo(testo.Contenuto.Testo())) {
        if (!testo.Contenuto.isEmpty() || ancheVuoto)
            ScriviRigaTesto(dxf, testo, nome, {testo.Contenuto.Testo(), testo.P1.XY(), testo.Identificativo});
        return;
    }
    const Punto2D interlinea = Interlinea(testo);
    Punto2D inizio = testo.P1.XY();
    bool prima = true;
    for (const QStringView riga : testo.Contenuto.Testo().tokenize(u'\n')) {
        if (!riga.isEmpty())
            ScriviRigaTesto(dxf, testo, nome,
                            {riga, inizio, std::exchange(prima, false) ? testo.Identificativo : dxf.NuovoHandle()});
        inizio = inizio + interlinea;
    }
    if (prima && ancheVuoto)
        ScriviRigaTesto(dxf, testo, nome, {{}, testo.P1.XY(), testo.Identificativo});
}

void ScriviInserimentoDXF(ScrittoreDXF& dxf, const Entita& inserimento)
{
    dxf.Inizia("INSERT", inserimento->Identificativo);
    dxf.ScriviLayer(inserimento->IndiceLayer);
    // Block names match here whatever their case, but not in every reader: the reference takes the definition's.
    const int definizione = CercaBlocco(inserimento->Contenuto);
    dxf.Testo(2,
              definizione >= 0 ? Database.ListaBlocchi[definizione].Contenuto.Testo() : inserimento->Contenuto.Testo());
    // Without a group it comes back by block.
    dxf.ScriviColoreEsplicito(inserimento->ValoreColore, RuoloColore::Entita, inserimento->IndiceColore);
    dxf.Punto(10, inserimento->P1);
    dxf.Misura(41, inserimento->P2.X);
    dxf.Misura(42, inserimento->P2.Y);
    dxf.Misura(43, inserimento->P2.Z);
    dxf.ScriviGradi(50, inserimento->Angolo1);
    if (inserimento.Seguito().empty())
        return;

    dxf.Intero(66, 1);
    for (const InfoEntita& attributo : inserimento.Seguito())
        ScriviTestoDXF(dxf, attributo, TipoTesto::AttributoDiBlocco);
    dxf.Voce(0, "SEQEND");
    dxf.ScriviLayer(inserimento.Seguito().back().IndiceLayer);
}

void ScriviBloccoDXF(ScrittoreDXF& dxf, const InfoEntita& definizione)
{
    dxf.Voce(0, "BLOCK");
    dxf.ScriviLayer(definizione.IndiceLayer);
    dxf.Testo(2, definizione.Contenuto.Testo());
    dxf.Intero(70, 0);
    dxf.Punto(10, definizione.P1);
    dxf.Testo(3, definizione.Contenuto.Testo());
    dxf.Voce(1, "");
    dxf.Testo(999, definizione.Commento());
}

/// The block of a paper layout beyond the first, which a file for other programs has no layout for: they drop it.
bool FoglioDiAltriProgrammi(QStringView nome)
{
    constexpr QStringView Prefisso = u"*PAPER_SPACE";
    return nome.size() > Prefisso.size() && nome.startsWith(Prefisso, Qt::CaseInsensitive) &&
           std::ranges::all_of(nome.mid(Prefisso.size()), [](QChar c) { return c.isDigit(); });
}

void ChiudiBlocco(ScrittoreDXF& dxf, const InfoEntita* definizione)
{
    if (!definizione)
        return;
    dxf.Voce(0, "ENDBLK");
    dxf.ScriviLayer(definizione->IndiceLayer);
}

} // namespace

void ScriviEntita(ScrittoreDXF& dxf, const Entita& entita)
{
    const InfoEntita& testa = entita.Testa();
    if (TralasciatoNelFormato(testa, dxf.Formato))
        return;
    switch (testa.TipoEntita) {
    case Genere::Punto: return ScriviPuntoDXF(dxf, testa);
    case Genere::Linea: return ScriviLineaDXF(dxf, testa.Identificativo, AspettoDi(testa), testa.P1, testa.P2);
    case Genere::Cerchio: return ScriviCerchioDXF(dxf, testa);
    case Genere::Arco: return ScriviArcoDXF(dxf, testa);
    case Genere::Ellisse: return ScriviEllisseDXF(dxf, testa);
    case Genere::Testo: return ScriviTestoDXF(dxf, testa, testa.SottoTipo);
    case Genere::Polilinea: return ScriviPolilineaDXF(dxf, entita);
    case Genere::Tratteggio: return ScriviTratteggioDXF(dxf, entita);
    case Genere::Area: return ScriviAreaDXF(dxf, entita);
    case Genere::Faccia3D: return ScriviFaccia3DDXF(dxf, entita);
    case Genere::Blocco:
        if (dxf.Formato.Blocchi)
            ScriviInserimentoDXF(dxf, entita);
        return;
    case Genere::Isola: return;
    }
}

bool TralasciatoNelFormato(const InfoEntita& testa, const FormatoDXF& formato)
{
    return testa.TipoEntita == Genere::Testo && testa.SottoTipo == TipoTesto::Attributo && AttributoInvisibile(testa) &&
           PerAltriProgrammi(formato);
}

bool NellAmbito(const InfoEntita& testa, AmbitoDXF ambito)
{
    return ambito == AmbitoDXF::Tutto || (ambito == AmbitoDXF::Scongelate ? !testa.Congelata() : testa.Selezionata());
}

bool SenzaNuoviHandle(const InfoEntita& testa, const FormatoDXF& formato)
{
    switch (testa.TipoEntita) {
    case Genere::Punto: return formato.Punti == FormatoPunto::Punto || formato.Punti == FormatoPunto::Nessuno;
    case Genere::Linea:
    case Genere::Cerchio:
    case Genere::Arco:
    case Genere::Ellisse:
    case Genere::Isola: return true;
    case Genere::Testo: return !HaRitornoACapo(testa.Contenuto.Testo());
    default: return false;
    }
}

void ScriviLineaDXF(ScrittoreDXF& dxf, std::int64_t handle, const AspettoDXF& aspetto, const Punto3D& da,
                    const Punto3D& a)
{
    dxf.Inizia("LINE", handle, aspetto);
    dxf.Punto(10, da);
    dxf.Punto(11, a);
}

void ScriviBlocchiDXF(ScrittoreDXF& dxf)
{
    // Definitions are never selected, but the references that are need them.
    const AmbitoDXF ambito = dxf.Opzioni.Ambito == AmbitoDXF::Selezionate ? AmbitoDXF::Tutto : dxf.Opzioni.Ambito;
    const InfoEntita* aperta = nullptr;
    bool saltata = false;
    dxf.ApriSezione("BLOCKS");
    for (const Entita entita : EntitaDi(Database.ListaBlocchi)) {
        if (entita->TipoEntita == Genere::Blocco) {
            saltata = PerAltriProgrammi(dxf.Formato) && FoglioDiAltriProgrammi(entita->Contenuto.Testo());
            ChiudiBlocco(dxf, std::exchange(aperta, saltata ? nullptr : &entita.Testa()));
            if (!saltata)
                ScriviBloccoDXF(dxf, entita.Testa());
        } else if (!saltata && NellAmbito(entita.Testa(), ambito)) {
            ScriviEntita(dxf, entita);
        }
    }
    ChiudiBlocco(dxf, aperta);
    dxf.ChiudiSezione();
}

} // namespace korvine
