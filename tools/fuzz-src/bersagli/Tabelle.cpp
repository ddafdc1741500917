// Tables: a dBASE file opened, read cell by cell, appended to and packed, alone or with its memo file; a shapefile
// set with its table, and the same set drawn as a prescription map.
#include "Bersagli.h"
#include "cad/core/Database.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "farm/points/Cartografia.h"
#include "farm/prescription/PoligoniShape.h"
#include "farm/prescription/shape/GeoFileIO.h"
#include "platform/File.h"
#include "platform/Tabella.h"

namespace korvine::fuzz {
namespace {

/// The cells of every record, as a whole table or its pieces hold them.
using Celle = std::vector<std::pair<bool, QStringList>>;

void AggiungiCelle(const Tabella& tabella, int da, int a, Celle& celle)
{
    for (int record = da; record < a; ++record) {
        QStringList testi;
        for (int campo = 0; campo < int(tabella.Campi().size()); ++campo)
            testi << tabella.Testo(record, campo);
        celle[std::size_t(record)] = {tabella.Cancellato(record), testi};
    }
}

/// Reading a table in pieces straight from its file must give what opening it gives, the failure included.
void ConfrontaLetturaAPezzi(const QString& percorso, const Esito& aperta, const Tabella& tabella)
{
    Celle aPezzi;
    const Esito letta = Tabella::LeggiAPezzi(
        percorso, {.Prepara = [&](const Tabella&, int numero) { aPezzi.resize(std::size_t(numero)); },
                   .Leggi = [&](const Tabella& pezzo, int da, int a) { AggiungiCelle(pezzo, da, a, aPezzi); }});
    if (bool(letta) != bool(aperta) || letta.Motivo() != aperta.Motivo()) {
        qFatal("a table read in pieces fails otherwise than opened: \"%s\" against \"%s\"",
               qUtf8Printable(letta.Motivo()), qUtf8Printable(aperta.Motivo()));
    }
    if (!aperta)
        return;
    Celle intera(std::size_t(tabella.NumeroRecord()));
    AggiungiCelle(tabella, 0, tabella.NumeroRecord(), intera);
    if (aPezzi != intera)
        qFatal("a table read in pieces differs from the one opened");
}

void ProvaPercorso(const QString& percorso)
{
    Tabella tabella;
    const Esito aperta = tabella.Apri(percorso, Accesso::SolaLettura);
    ConfrontaLetturaAPezzi(percorso, aperta, tabella);
    if (!aperta || !tabella.Apri(percorso))
        return;
    const int campi = int(tabella.Campi().size());
    for (int record = 0; record < std::min(tabella.NumeroRecord(), 200); ++record) {
        (void)tabella.Cancellato(record);
        for (int campo = 0; campo < campi; ++campo) {
            (void)tabella.Testo(record, campo);
            (void)tabella.Reale(record, campo);
        }
    }
    (void)tabella.Modifica([&] {
        const int nuovo = tabella.Aggiungi();
        for (int campo = 0; campo < campi; ++campo)
            if (tabella.Campi()[campo].Modificabile())
                tabella.ScriviTesto(nuovo, campo, tabella.Campi()[campo].Numerico() ? "12" : "x");
        if (tabella.NumeroRecord() > 1)
            tabella.Cancella(0);
        tabella.Compatta();
    });
}

void ProvaTabella(QByteArrayView byte)
{
    ProvaPercorso(FileIngresso("ingresso.dbf", byte));
}

/// The .dbf and the memo file beside it, in that order.
void ProvaTabellaMemo(QByteArrayView byte)
{
    const std::vector<QByteArray> parti = Parti(byte, 2);
    (void)FileIngresso("memo.dbt", parti[1]);
    (void)FileIngresso("memo.fpt", parti[1]);
    ProvaPercorso(FileIngresso("memo.dbf", parti[0]));
}

/// A dBASE IV table and a FoxPro one, each with its memo file: texts, a picture, and references beyond the file.
std::vector<QByteArray> SemiMemo()
{
    const auto campo = [](const char* nome, char tipo, int larghezza) {
        QByteArray voce = QByteArray(nome).leftJustified(32, '\0');
        voce[11] = tipo;
        voce[16] = char(larghezza);
        return voce;
    };
    const auto tabella = [&](char versione, int memo, const std::vector<QByteArray>& righe) {
        QByteArray testa(32, '\0');
        testa[0] = versione;
        testa[4] = char(righe.size());
        testa[8] = char(32 + 64 + 1);
        testa[10] = char(1 + 10 + memo);
        return testa + campo("NOME", 'C', 10) + campo("NOTE", 'M', memo) + '\r' + righe[0] + righe[1] + '\x1A';
    };
    const auto blocco = [](QByteArray byte, int lunghezza) { return byte.leftJustified(lunghezza, '\0'); };
    QByteArray quattro = blocco(QByteArray(20, '\0') + QByteArray("\x00\x02", 2), 512);
    quattro += blocco(QByteArray("\xFF\xFF\x08\x00\x05\x00\x00\x00", 8) + "Filari", 512);
    QByteArray volpe = blocco(QByteArray(6, '\0') + QByteArray("\x00\x40", 2), 64);
    volpe += blocco(QByteArray("\x00\x00\x00\x01\x00\x00\x00\x05", 8) + "Dolce", 64);
    volpe += blocco(QByteArray("\x00\x00\x00\x00\x00\x00\x00\x03", 8) + "\x01\x02\x03", 64);
    return {
        Unisci({tabella('\x8B', 10, {" Vigna              1", " Prato       99999999"}), quattro}),
        Unisci({tabella('\x30', 4,
                        {QByteArray(" Mela      \x01\x00\x00\x00", 15), QByteArray(" Pera      \x02\x00\x00\x00", 15)}),
                volpe})};
}

std::vector<QByteArray> SemiTabelle()
{
    std::vector<QByteArray> semi;
    for (const char* file :
         {"Data/KRVWORK.DBW", "Data/ESEMPIO1.krw", "Data/ESEMPIO1.krc", "Data/ESEMPIO1.krt", "Data/ESEMPIO1.kri"})
        semi.push_back(FileDistribuito(file));
    // Every type of field that this program creates, with a deleted record and blank values; the shipped tables and
    // the shapefiles' have the others.
    const QString percorso = CartellaFuzz() + "semi.dbf";
    Tabella tabella;
    if (Tabella::Crea(percorso, {{"NOME", 'C', 12}, {"QUOTA", 'N', 10, 3}, {"CONTO", 'N', 5}}) &&
        tabella.Apri(percorso) && tabella.Modifica([&] {
            tabella.Aggiungi(3);
            tabella.ScriviTesto(0, "NOME", "città");
            tabella.ScriviReale(0, "QUOTA", -12.345);
            tabella.ScriviTesto(0, "CONTO", "42");
            tabella.Cancella(1);
        })) {
        tabella.Chiudi();
        semi.push_back(*LeggiFile(percorso));
    }
    return semi;
}

/// The input's three parts as the .shp, the .shx and the .dbf of one set; the .shp's path.
QString FileShape(const QString& nome, QByteArrayView byte)
{
    const std::vector<QByteArray> parti = Parti(byte, 3);
    (void)FileIngresso(nome + ".shx", parti[1]);
    (void)FileIngresso(nome + ".dbf", parti[2]);
    return FileIngresso(nome + ".shp", parti[0]);
}

/// The .shp, the .shx and the .dbf, in that order.
void ProvaShape(QByteArrayView byte)
{
    const QString shp = FileShape("ingresso", byte);
    TGeoShapeList lista;
    TGeoFileIO io{.ShapeList = &lista, .ImportFileName = shp, .AreaVariable = "SUP", .PerimeterVariable = "PER"};
    if (io.Import() == 0)
        (void)lista.Bounds();
}

std::vector<QByteArray> SemiShape()
{
    std::vector<QByteArray> semi;
    const auto scrivi = [&](TGeoShapeList& lista) {
        const QString base = CartellaFuzz() + "semi";
        TGeoFileIO io{.ShapeList = &lista, .ExportFileName = base + ".shp", .ConfirmReplace = false};
        if (io.Export() == 0)
            semi.push_back(Unisci({*LeggiFile(base + ".shp"), *LeggiFile(base + ".shx"), *LeggiFile(base + ".dbf")}));
    };
    const auto anello = [](Punto2D angolo, double lato, bool orario) {
        TGeoShapePointArray parte;
        const std::vector<Punto2D> giro = {angolo, angolo + Punto2D{0, lato}, angolo + Punto2D{lato, lato},
                                           angolo + Punto2D{lato, 0}, angolo};
        for (int i = 0; i < 5; ++i)
            parte.AddPoint(giro[orario ? i : 4 - i]);
        return parte;
    };
    for (const TipoShape tipo : {TipoShape::Poligono, TipoShape::Linea, TipoShape::Punto}) {
        TGeoShapeList lista;
        lista.DataFields.AddField("NOME");
        lista.DataFields.AddField("DOSE", TipoCampoGeo::Reale);
        for (int i = 0; i < 3; ++i) {
            TGeoShapeObject forma(tipo);
            if (tipo == TipoShape::Punto) {
                forma.SetPoint({500000.0 + i, 5000000.0 + i});
            } else {
                forma.AddPart(anello({500000.0 + 20 * i, 5000000.0}, 10, true));
                if (i == 1)
                    forma.AddPart(anello({500022.0, 5000002.0}, 2, false));
            }
            const int indice = lista.AddShape(forma);
            lista.DataFields.SetText(indice, "NOME", QString("Campo %1").arg(i));
            lista.DataFields.SetText(indice, "DOSE", QString::number(120.5 + i));
        }
        scrivi(lista);
    }
    return semi;
}

/// The same set as a prescription map, coloured on the overlaid cartography sheet and saved: the drawing must open
/// again.
void ProvaMappaTavola(QByteArrayView byte)
{
    const QString shp = FileShape("mappa", byte);
    TGeoShapeList lista;
    TGeoFileIO io{.ShapeList = &lista, .ImportFileName = shp};
    if (io.Import() != 0)
        return;
    ListaPoligoniPrescrizione = EstraiPoligoni(lista, {}).Poligoni;
    AzzeraDatabase();
    DisegnaPoligoniPrescrizione();
    const QString salvato = CartellaFuzz() + "tavola.dxf";
    if (!ScriviDXF(salvato, {}))
        return;
    if (!LeggiDXF(salvato)) {
        std::fprintf(stderr, "a saved prescription map does not open again\n");
        std::abort();
    }
}

const Bersagli bersagli{{.Nome = "dbf", .Prova = ProvaTabella, .Semi = SemiTabelle},
                        {.Nome = "dbf-memo", .Prova = ProvaTabellaMemo, .Semi = SemiMemo},
                        {.Nome = "shp", .Prova = ProvaShape, .Semi = SemiShape},
                        {.Nome = "shp-tavola", .Prova = ProvaMappaTavola, .Semi = SemiShape}};

} // namespace
} // namespace korvine::fuzz
