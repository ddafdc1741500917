#include "cad/drawingfiles/ScritturaDXF.h"

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/drawingfiles/FontiDXF.h"
#include "cad/drawingfiles/ScritturaEntitaDXF.h"
#include "cad/drawingfiles/ScritturaFigureDXF.h"
#include "cad/drawingfiles/SezioneEntitaDXF.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

#include <QIODevice>

#include <array>
#include <charconv>

namespace korvine {
namespace {

int CodiceUnitaAngoli(double radianti)
{
    const auto vale = [&](double unita) { return ArrotondaDecimali(radianti, 7) == ArrotondaDecimali(unita, 7); };
    return vale(1) ? 3 : vale(PiGreco / 200) ? 2 : 0;
}

void ScriviTestataDXF(UscitaDXF& dxf, const FormatoDXF& formato, std::int64_t prossimoHandle)
{
    const auto variabile = [&](std::string_view nome) -> UscitaDXF& {
        dxf.Voce(9, nome);
        return dxf;
    };
    const ConvenzioneAngoli& angoli = Impostazioni.Angoli;
    const auto& [pianta, minZ, maxZ] = Database.EstensioniDisegno;

    dxf.ApriSezione("HEADER");
    if (formato.AcadVer >= 1 && formato.AcadVer <= std::ssize(VersioniDXF))
        variabile("$ACADVER").Voce(1, VersioniDXF[formato.AcadVer - 1]);
    if (const int pagina = dxf.CodificaTesti().Pagina; pagina != CodificaDXF{}.Pagina)
        variabile("$DWGCODEPAGE").Voce(3, "ANSI_" + std::to_string(pagina));
    const int quarti = angoli.DirezioneAngoli;
    variabile("$ANGBASE").Intero(50, quarti >= 0 && quarti <= 3 ? quarti * 90 : 0);
    variabile("$ANGDIR").Intero(70, angoli.SensoAngoli);
    variabile("$AUNITS").Intero(70, CodiceUnitaAngoli(angoli.UnitaAngoli));
    variabile("$AUPREC").Intero(70, Impostazioni.DecimaliAngoli);
    variabile("$EXTMAX").Punto(10, {pianta.Max.X, pianta.Max.Y, maxZ});
    variabile("$EXTMIN").Punto(10, {pianta.Min.X, pianta.Min.Y, minZ});
    variabile("$LTSCALE").Misura(40, Impostazioni.ScalaTipoLinea);
    variabile("$THICKNESS").Misura(40, Impostazioni.QuotaDefault);
    if (formato.Gestori)
        variabile("$HANDSEED").Esadecimale(5, prossimoHandle);
    dxf.ChiudiSezione();
}

void ApriTabella(ScrittoreDXF& dxf, std::string_view nome, int voci)
{
    // From R13 on a table has a handle of its own, which other programs look for.
    constexpr int VersioneTabelleConHandle = 1012;
    dxf.Voce(0, "TABLE");
    dxf.Voce(2, nome);
    if (dxf.Formato.Gestori && NumeroVersioneDXF(dxf.Formato.AcadVer) >= VersioneTabelleConHandle)
        dxf.Esadecimale(5, dxf.NuovoHandle());
    dxf.Intero(70, voci);
}

/// A length with the digits that bring it back, as `UscitaDXF::Misura` writes it.
QString TestoMisuraDXF(double valore)
{
    std::array<char, 40> cifre{};
    const auto fine = std::to_chars(cifre.data(), cifre.data() + cifre.size(), std::isfinite(valore) ? valore : 0,
                                    std::chars_format::fixed);
    return QString::fromLatin1(cifre.data(), fine.ptr - cifre.data());
}

void ScriviElementoTipoLinea(ScrittoreDXF& dxf, const InfoElementoTipoLinea& elemento)
{
    if (elemento.Tipo == TipoTratto::Punto)
        dxf.Intero(49, 0);
    else if (elemento.Tipo == TipoTratto::Croce && dxf.Formato.Tipolinea == FormatoTipoLinea::Esteso)
        dxf.Testo(49, QString(u'x' + TestoMisuraDXF(elemento.Lunghezza)));
    else
        dxf.Misura(49, elemento.Tipo == TipoTratto::Spazio ? -elemento.Lunghezza : elemento.Lunghezza);
}

void ScriviTipoLinea(ScrittoreDXF& dxf, const InfoTipoLinea& tipo)
{
    std::vector<InfoElementoTipoLinea> elementi = tipo.Elementi;
    std::erase_if(elementi, [](const InfoElementoTipoLinea& elemento) { return elemento.Tipo == TipoTratto::Gruppo; });
    double lunghezza = 0;
    for (const InfoElementoTipoLinea& elemento : elementi)
        lunghezza += elemento.Lunghezza;

    dxf.Voce(0, "LTYPE");
    dxf.Testo(2, tipo.Nome);
    dxf.Intero(70, 0);
    dxf.Testo(3, tipo.Descrizione);
    dxf.Intero(72, 'A');
    dxf.Intero(73, std::ssize(elementi));
    dxf.Misura(40, lunghezza);
    for (const InfoElementoTipoLinea& elemento : elementi)
        ScriviElementoTipoLinea(dxf, elemento);
}

void ScriviTabellaTipiLineaDXF(ScrittoreDXF& dxf)
{
    ApriTabella(dxf, "LTYPE", Database.ListaTipiLinea.Conta());
    for (int i = IndiceTipoLineaContinua; i < Database.ListaTipiLinea.Conta(); ++i)
        ScriviTipoLinea(dxf, Database.ListaTipiLinea[i]);
    dxf.Voce(0, "ENDTAB");
}

void ScriviTabellaLayerDXF(ScrittoreDXF& dxf)
{
    ApriTabella(dxf, "LAYER", Database.ListaLayer.Conta());
    for (int i = 0; i < Database.ListaLayer.Conta(); ++i) {
        const InfoLayer& layer = Database.ListaLayer[i];
        dxf.Voce(0, "LAYER");
        dxf.ScriviLayer(i, 2);
        dxf.ScriviColoreDXF(layer.ValoreColore, RuoloColore::Entita, layer.IndiceColore);
        if (dxf.Formato.Tipolinea != FormatoTipoLinea::Nessuno && Database.ListaTipiLinea.Valido(layer.IndiceTipoLinea))
            dxf.Testo(6, Database.ListaTipiLinea[layer.IndiceTipoLinea].Nome);
        dxf.Intero(70, layer.Stato);
    }
    dxf.Voce(0, "ENDTAB");
}

void ScriviTabellaStiliDXF(ScrittoreDXF& dxf)
{
    ApriTabella(dxf, "STYLE", Database.ListaStiliTesto.Conta());
    for (const InfoStile& stile : Database.ListaStiliTesto) {
        dxf.Voce(0, "STYLE");
        dxf.Testo(2, stile.Nome);
        dxf.Intero(70, 0);
        dxf.Misura(40, stile.Altezza);
        dxf.Misura(41, stile.FattoreLarghezza);
        for (const int codice : {50, 71, 42})
            dxf.Intero(codice, 0);
        dxf.Testo(3, !stile.FileLetto.isEmpty() && stile.Fonte == stile.FonteLetta ? stile.FileLetto
                                                                                   : FileDellaFonte(stile.Fonte));
    }
    dxf.Voce(0, "ENDTAB");
}

void ScriviTabelle(ScrittoreDXF& dxf)
{
    dxf.ApriSezione("TABLES");
    if (dxf.Formato.Tipolinea != FormatoTipoLinea::Nessuno)
        ScriviTabellaTipiLineaDXF(dxf);
    ScriviTabellaLayerDXF(dxf);
    if (dxf.Formato.Fonti)
        ScriviTabellaStiliDXF(dxf);
    dxf.ChiudiSezione();
}

/// The program's own profile, which declares no version, keeps its bytes; the versions before UTF-8 take the code page
/// that holds the drawing's names and texts as the file writes them: a layer that the profile renames weighs as its
/// new name, so that a second save over the file picks the same page.
CodificaDXF CodificaPerFormato(const FormatoDXF& formato)
{
    const int versione = NumeroVersioneDXF(formato.AcadVer);
    if (versione >= VersioneUtf8)
        return {.Utf8 = true};
    if (versione == 0)
        return {};
    const std::vector<QString> layer = RiferimentiLayer(formato);
    std::vector<QStringView> testi(layer.begin(), layer.end());
    for (const ElencoEntita* elenco : {&Database.ListaEntita, &Database.ListaBlocchi})
        for (const InfoEntita& voce : *elenco)
            for (const QString* testo : {&voce.Contenuto.Testo(), &voce.Etichetta(), &voce.Richiesta()})
                if (!testo->isEmpty())
                    testi.push_back(*testo);
    return ScegliCodificaDXF(testi);
}

/// The first handle above those of every record. A fresh handle is safe from there.
std::int64_t SopraOgniRecord()
{
    std::int64_t massimo = 0;
    for (const ElencoEntita* elenco : {&Database.ListaEntita, &Database.ListaBlocchi})
        for (const InfoEntita& voce : *elenco) {
            massimo = std::max(massimo, voce.Identificativo);
            for (const InfoEntita& figlio : voce.Figli)
                massimo = std::max(massimo, figlio.Identificativo);
        }
    return massimo + 1;
}

/// Whether the format writes a continuation record of that kind with its own handle.
bool SeguitoConHandle(Genere genere, const FormatoDXF& formato)
{
    switch (genere) {
    case Genere::Polilinea:
    case Genere::Blocco: return true;
    case Genere::Area: return formato.Area != FormatoArea::Nessuno;
    case Genere::Tratteggio: return formato.Tratteggi == FormatoTratteggio::Esteso;
    case Genere::Faccia3D: return formato.Faccia3D == FormatoFaccia::Polilinea;
    default: return false;
    }
}

/// The first handle above those of the records that the format writes with their own, as the writer will find
/// them. What the file has that no record keeps (tables, SEQENDs, the chords of an arc) is numbered from there rather
/// than from the drawing's sequence, which advances for records that no file holds (the sides of a 3D face, the last
/// vertex of a ring, what a profile leaves out): so the program's own file, read and written again, keeps its
/// handles. Where the writer finds a record above it all the same, the file is written again above every record.
std::int64_t PrimoHandleLibero(const OpzioniScritturaDXF& opzioni)
{
    const FormatoDXF& formato = opzioni.Formato;
    std::int64_t massimo = 0;
    const auto conta = [&](const ElencoEntita& elenco, AmbitoDXF ambito) {
        for (const Entita entita : EntitaDi(elenco)) {
            if (!NellAmbito(entita.Testa(), ambito) || TralasciatoNelFormato(entita.Testa(), formato))
                continue;
            massimo = std::max(massimo, entita->Identificativo);
            std::span<const InfoEntita> seguito = entita.Seguito();
            if (!SeguitoConHandle(entita->TipoEntita, formato))
                continue;
            // A ring's last vertex is the closed flag.
            if (entita->TipoEntita == Genere::Polilinea && seguito.size() > 2 &&
                Coincidono(seguito.front().P1.XY(), seguito.back().P1.XY()))
                seguito = seguito.first(seguito.size() - 1);
            for (const InfoEntita& voce : seguito)
                massimo = std::max(massimo, voce.Identificativo);
        }
    };
    conta(Database.ListaEntita, opzioni.Ambito);
    if (formato.Blocchi)
        conta(Database.ListaBlocchi, AmbitoDXF::Tutto);
    return massimo + 1;
}

/// Everything after the header. Gives the first handle that it has not used, or nothing where a record's handle
/// came above the first fresh one.
std::optional<std::int64_t> ScriviCorpo(QIODevice& file, const OpzioniScritturaDXF& opzioni,
                                        const CodificaDXF& codifica, std::int64_t primoHandle)
{
    ScrittoreDXF dxf(file, opzioni, codifica, primoHandle);
    if (!opzioni.SoloEntita)
        ScriviTabelle(dxf);
    if (opzioni.Formato.Blocchi)
        ScriviBlocchiDXF(dxf);
    ScriviEntitaDXF(dxf);
    dxf.Voce(0, "EOF");
    dxf.Riversa();
    if (dxf.HandleSovrapposti())
        return std::nullopt;
    return dxf.ProssimoHandle();
}

} // namespace

Esito ScriviDXF(const QString& nomeFile, const OpzioniScritturaDXF& opzioni)
{
    const CodificaDXF codifica = CodificaPerFormato(opzioni.Formato);
    const auto scrivi = [&](std::int64_t primoHandle) {
        bool sovrapposti = false;
        Esito esito = ScriviFileCon(nomeFile, [&](QIODevice& file) {
            const auto scriviTestata = [&](std::int64_t prossimoHandle) {
                if (!file.seek(0))
                    throw Errore(TraduciFormato("Impossibile scrivere il file %s: %s", nomeFile, file.errorString()));
                UscitaDXF dxf(file, opzioni.Decimali, codifica);
                if (!opzioni.SoloEntita)
                    ScriviTestataDXF(dxf, opzioni.Formato, prossimoHandle);
                dxf.Riversa();
                return file.pos();
            };
            // The header tells how many handles the body has used, so it is written again afterwards. When that makes
            // it a digit longer, the body has to follow.
            const qint64 inizioCorpo = scriviTestata(primoHandle);
            const std::optional<std::int64_t> prossimo = ScriviCorpo(file, opzioni, codifica, primoHandle);
            if (!prossimo) {
                sovrapposti = true;
                throw Errore(QString());
            }
            if (scriviTestata(*prossimo) != inizioCorpo)
                ScriviCorpo(file, opzioni, codifica, primoHandle);
        });
        return sovrapposti ? std::optional<Esito>() : std::optional(std::move(esito));
    };
    if (std::optional<Esito> esito = scrivi(PrimoHandleLibero(opzioni)))
        return std::move(*esito);
    return *scrivi(SopraOgniRecord());
}

TralasciatiNelFormato EntitaTralasciateNelFormato(const OpzioniScritturaDXF& opzioni)
{
    const auto conta = [&](auto tralasciato) {
        const auto contaIn = [&](const ElencoEntita& elenco, AmbitoDXF ambito) {
            // A block's definition is written with its name, its layer and its base, and nothing else of its record.
            const bool definizioni = &elenco == &Database.ListaBlocchi;
            return std::ranges::count_if(elenco, [&](const InfoEntita& record) {
                return record.Testa() && !(definizioni && record.TipoEntita == Genere::Blocco) &&
                       NellAmbito(record, ambito) && tralasciato(record, opzioni.Formato);
            });
        };
        // As the writer takes them: the definitions whole where only the selected references go.
        const AmbitoDXF perBlocchi = opzioni.Ambito == AmbitoDXF::Selezionate ? AmbitoDXF::Tutto : opzioni.Ambito;
        return static_cast<int>(contaIn(Database.ListaEntita, opzioni.Ambito) +
                                (opzioni.Formato.Blocchi ? contaIn(Database.ListaBlocchi, perBlocchi) : 0));
    };
    const auto approssimato = [](const InfoEntita& record, const FormatoDXF& formato) {
        return ColoreApprossimato(record.ValoreColore, formato.Colori, record.IndiceColore);
    };
    int layer = 0;
    for (int i = 0; i < Database.ListaLayer.Conta() && !opzioni.SoloEntita; ++i)
        layer += ColoreApprossimato(Database.ListaLayer[i].ValoreColore, opzioni.Formato.Colori,
                                    Database.ListaLayer[i].IndiceColore);
    return {.Attributi = conta(TralasciatoNelFormato),
            .Riempimenti = conta(RiempimentoTralasciato),
            .Colori = conta(approssimato) + layer};
}

void AvvisaDelleEntitaTralasciate(const OpzioniScritturaDXF& opzioni)
{
    const TralasciatiNelFormato tralasciati = EntitaTralasciateNelFormato(opzioni);
    if (tralasciati.Attributi > 0)
        ScriviMessaggio(TraduciFormato("Attributi nascosti non scritti: %d", tralasciati.Attributi));
    if (tralasciati.Riempimenti > 0)
        ScriviMessaggio(TraduciFormato("Riempimenti non scritti nel formato scelto: %d", tralasciati.Riempimenti));
    if (tralasciati.Colori > 0)
        ScriviMessaggio(
            TraduciFormato("Colori scritti come il più vicino dei 256 nel formato scelto: %d", tralasciati.Colori));
    // The format's rule, which the program that the file is for needs; the user learns what it made of the names.
    if (const auto rinominati = LayerRinominatiNelFormato(opzioni.Formato); !rinominati.empty())
        ScriviMessaggio(TraduciFormato("Layer scritti con un altro nome nel formato scelto: %d (%s come %s)",
                                       static_cast<int>(rinominati.size()), rinominati.front().first,
                                       rinominati.front().second));
}

} // namespace korvine
