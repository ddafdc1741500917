// The reading half of TGeoFileIO. No count or offset of a file is used before it is checked against the file's size.
#include "cad/core/Coordinate.h"
#include "farm/prescription/shape/Errori.h"
#include "farm/prescription/shape/GeoDbf.h"
#include "farm/prescription/shape/GeoFileIO.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Traduttore.h"

#include <QtEndian>

#include <map>

namespace korvine {
namespace {

using enum TipoShape;

constexpr qint64 Intestazione = 100;
constexpr qint64 TestaRecord = 8; ///< Also the size of an index entry.
constexpr qint64 TestaParti = 44;
constexpr qint64 BytePunto = 16;

qint64 InteroIn(QByteArrayView byte, qint64 posizione)
{
    return qFromLittleEndian<quint32>(byte.data() + posizione);
}

qint64 InteroBigEndianIn(QByteArrayView byte, qint64 posizione)
{
    return qFromBigEndian<quint32>(byte.data() + posizione);
}

Punto2D PuntoIn(QByteArrayView byte, qint64 posizione)
{
    return {qFromLittleEndian<double>(byte.data() + posizione), qFromLittleEndian<double>(byte.data() + posizione + 8)};
}

/// What became of a record's shape.
enum class Lettura {
    Letta,
    Lontana, ///< Its numbers are points beyond any that a drawing holds: it is passed over.
    Guasta,  ///< It cannot be read whole.
};

Lettura AggiungiParte(TGeoShapeObject& forma, QByteArrayView punti)
{
    TGeoShapePointArray parte;
    parte.Points.reserve(punti.size() / BytePunto);
    for (qint64 posizione = 0; posizione < punti.size(); posizione += BytePunto) {
        const Punto2D punto = PuntoIn(punti, posizione);
        if (!std::isfinite(punto.X) || !std::isfinite(punto.Y))
            return Lettura::Guasta;
        // A shape is drawn and saved; a drawing file holds nothing larger.
        if (std::abs(punto.X) > MassimoDisegno || std::abs(punto.Y) > MassimoDisegno)
            return Lettura::Lontana;
        parte.AddPoint(punto);
    }
    forma.AddPart(std::move(parte));
    return Lettura::Letta;
}

Lettura LeggiParti(TGeoShapeObject& forma, QByteArrayView contenuto)
{
    if (contenuto.size() < TestaParti)
        return Lettura::Guasta;
    const bool multipunto = forma.ShapeType() == Multipunto;
    const qint64 parti = multipunto ? 0 : InteroIn(contenuto, 36);
    const qint64 punti = InteroIn(contenuto, 40);
    const qint64 primoPunto = TestaParti + 4 * parti;
    if (punti == 0 || primoPunto + punti * BytePunto > contenuto.size())
        return Lettura::Guasta;
    if (multipunto)
        return AggiungiParte(forma, contenuto.sliced(primoPunto, punti * BytePunto));

    for (qint64 i = 0; i < parti; ++i) {
        const qint64 da = InteroIn(contenuto, TestaParti + 4 * i);
        const qint64 a = i + 1 < parti ? InteroIn(contenuto, TestaParti + 4 * (i + 1)) : punti;
        if (da > a || a > punti)
            return Lettura::Guasta;
        if (const Lettura parte =
                AggiungiParte(forma, contenuto.sliced(primoPunto + da * BytePunto, (a - da) * BytePunto));
            parte != Lettura::Letta)
            return parte;
    }
    forma.SetShapeBounds({PuntoIn(contenuto, 4), PuntoIn(contenuto, 20)});
    return parti > 0 ? Lettura::Letta : Lettura::Guasta;
}

/// The contents of a record of the file's type.
Lettura LeggiForma(TGeoShapeObject& forma, QByteArrayView contenuto)
{
    if (contenuto.size() < 4 + BytePunto)
        return Lettura::Guasta;
    return forma.ShapeType() == Punto ? AggiungiParte(forma, contenuto.sliced(4, BytePunto))
                                      : LeggiParti(forma, contenuto);
}

/// What the walk of the records could not take.
struct RecordNonLetti {
    int Danneggiati = 0; ///< That cannot be read whole: a file cut short or damaged.
    int SenzaRiga = 0;   ///< Shapes whose number lies beyond the rows of the table: a table cut short or short.
};

/// Reads the records that the index names. A record of another type than the file's (no shape, as other programs
/// write for a row without one), whose number is below 1, whose row is deleted or whose points lie beyond a drawing
/// is passed over; a shape
/// whose number lies beyond the table's rows is counted, as the caller refuses a set that would lose it.
RecordNonLetti LeggiRecord(TGeoShapeList& lista, QByteArrayView shp, QByteArrayView shx, const TGeoDbf& tabella)
{
    RecordNonLetti non{};
    int& danneggiati = non.Danneggiati;
    // Records do not overlap. An index that makes them do so must not multiply the file in memory.
    qint64 nonLetti = shp.size();
    for (qint64 voce = Intestazione; voce + TestaRecord <= shx.size(); voce += TestaRecord) {
        const qint64 posizione = 2 * InteroBigEndianIn(shx, voce);
        const qint64 inizio = posizione + TestaRecord;
        if (posizione < Intestazione || inizio > shp.size()) {
            ++danneggiati;
            continue;
        }
        const qint64 numero = InteroBigEndianIn(shp, posizione);
        const qint64 dichiarata = 2 * InteroBigEndianIn(shp, posizione + 4);
        const qint64 lunghezza = std::min(dichiarata, qint64(shp.size() - inizio));
        const QByteArrayView contenuto = shp.sliced(inizio, lunghezza);
        if ((lunghezza >= 4 && InteroIn(contenuto, 0) != qint64(lista.ShapeType)) || numero < 1)
            continue;
        if (numero > tabella.RowCount()) {
            ++non.SenzaRiga;
            continue;
        }
        // A shape whose row its maker deleted is gone, as GIS programs read it.
        TGeoDataRecord riga = tabella.ReadRow(int(numero));
        if (riga.Deleted)
            continue;
        TGeoShapeObject forma(lista.ShapeType);
        const Lettura lettura = lunghezza < dichiarata ? Lettura::Guasta : LeggiForma(forma, contenuto);
        danneggiati += lettura == Lettura::Guasta;
        if (lettura != Lettura::Letta)
            continue;
        nonLetti -= forma.PointCount() * BytePunto + 4 * qint64(forma.Parts().size());
        if (nonLetti < 0) {
            ++danneggiati;
            return non;
        }
        lista.AddShape(std::move(forma), std::move(riga));
    }
    return non;
}

bool TipoLeggibile(TipoShape tipo)
{
    return tipo != Matrice && tipo <= Poligono;
}

/// Unlike the reader's other messages, this one is for the user, who may not know that the file has heights.
QString TipoNonLetto(quint8 codice, const QString& file)
{
    static const std::map<quint8, const char*> tipi{{8, Frase("multipunti (MultiPoint)")},
                                                    {11, Frase("punti con quota (PointZ)")},
                                                    {13, Frase("linee con quota (PolyLineZ)")},
                                                    {15, Frase("poligoni con quota (PolygonZ)")},
                                                    {18, Frase("multipunti con quota (MultiPointZ)")},
                                                    {21, Frase("punti con misura (PointM)")},
                                                    {23, Frase("linee con misura (PolyLineM)")},
                                                    {25, Frase("poligoni con misura (PolygonM)")},
                                                    {28, Frase("multipunti con misura (MultiPointM)")},
                                                    {31, Frase("superfici con quota (MultiPatch)")}};
    if (!tipi.contains(codice))
        return TraduciFormato("Il file Shape %s è di un tipo sconosciuto (%d) e non è stato letto", file, codice);
    return TraduciFormato("Il file Shape %s contiene %s, che non vengono letti: sono letti solo punti, linee e "
                          "poligoni senza quota né misura",
                          file, TraduciStringa(tipi.at(codice)));
}

/// A set refused whole, for a reason that the user needs in words of the user's language.
struct ErroreSet : Errore {
    using Errore::Errore;
};

void LeggiInsieme(TGeoShapeList& lista, const QString& file)
{
    if (!HaEstensione(file, ".shp"))
        throw ErroreGeo("Not a shape file.  Import Terminated.");
    // A file that cannot be read is refused whole, with the reason: it holds no shapes that could be taken.
    const auto leggi = [](const QString& percorso) {
        Risultato<QByteArray> byte = LeggiFile(percorso);
        if (!byte)
            throw ErroreSet(byte.Motivo());
        return std::move(*byte);
    };
    const QByteArray shp = leggi(file);
    if (shp.size() >= Intestazione)
        lista.ShapeType = TipoShape(shp.at(32));
    if (shp.size() > Intestazione && lista.ShapeType != Nullo && !TipoLeggibile(lista.ShapeType))
        throw ErroreSet(TipoNonLetto(quint8(shp.at(32)), NomeDelFile(file)));
    // The records of the .shp are found through the .shx, and each is read with its row of the table.
    const auto compagno = [&](const char* estensione, const char* motivo) {
        const QString percorso = CambiaEstensione(file, estensione);
        if (!EsisteFile(percorso))
            throw ErroreSet(TraduciFormato(motivo, NomeDelFile(percorso)));
        return percorso;
    };
    const QByteArray shx =
        leggi(compagno(".shx", Frase("Manca il file %s, l'indice delle forme: il file Shape non è stato letto")));
    const QString dbf =
        compagno(".dbf", Frase("Manca il file %s, la tabella dei dati delle forme: il file Shape non è stato letto"));
    // The coordinate system, which the caller weighs; one that is there but cannot be read refuses the set.
    if (const QString prj = CambiaEstensione(file, ".prj"); EsisteFile(prj))
        lista.Projection = leggi(prj);
    TGeoDbf tabella;
    try {
        tabella.Open(dbf, lista.DataFields);
    } catch (const Errore& errore) { // a set without its table holds no shape that could be taken either
        throw ErroreSet(errore.Motivo());
    }
    // A set that lacks some of its shapes would pass for whole: a prescription map without some of its zones. An
    // index cut short has lost the entries of its last shapes, which its header still counts in its length.
    const qint64 voci = std::max<qint64>(shx.size() - Intestazione, 0) / TestaRecord;
    const qint64 dichiarate = shx.size() >= Intestazione
                                  ? std::max<qint64>(2 * InteroBigEndianIn(shx, 24) - Intestazione, 0) / TestaRecord
                                  : 0;
    if (dichiarate > voci)
        throw ErroreSet(TraduciFormato("Il file Shape %s è danneggiato o incompleto: %d delle %d forme del suo indice "
                                       "non si leggono, e non è stato letto",
                                       NomeDelFile(file), dichiarate - voci, dichiarate));
    const RecordNonLetti non = LeggiRecord(lista, shp, shx, tabella);
    if (non.Danneggiati > 0) {
        lista.Clear();
        throw ErroreSet(TraduciFormato("Il file Shape %s è danneggiato o incompleto: %d delle %d forme del suo indice "
                                       "non si leggono, e non è stato letto",
                                       NomeDelFile(file), std::min<qint64>(non.Danneggiati, voci), voci));
    }
    // A table whose header counts fewer rows than it has shapes would drop the last of them.
    if (non.SenzaRiga > 0) {
        lista.Clear();
        throw ErroreSet(TraduciFormato("Il file Shape %s ha %d forme senza la loro riga nella tabella %s, che ne conta "
                                       "%d: non è stato letto",
                                       NomeDelFile(file), non.SenzaRiga, NomeDelFile(dbf), tabella.RowCount()));
    }
}

} // namespace

int TGeoFileIO::Import()
{
    Refused = false;
    const Esito esito = Tenta([this] {
        if (!ShapeList)
            throw ErroreGeo("No shape list defined.");
        if (ImportFileName.isEmpty())
            throw ErroreGeo("No file defined.");
        *ShapeList = {};
        ShapeList->FileName = ImportFileName;
        try {
            LeggiInsieme(*ShapeList, ImportFileName);
        } catch (const ErroreSet&) {
            Refused = true;
            throw;
        }

        const TipoShape tipo = ShapeList->ShapeType;
        if (!AreaVariable.isEmpty() && tipo == Poligono)
            ShapeList->StoreMeasure(AreaVariable, &TGeoShapeObject::Area);
        if (!PerimeterVariable.isEmpty() && (tipo == Poligono || tipo == Linea))
            ShapeList->StoreMeasure(PerimeterVariable, &TGeoShapeObject::Length);
    });
    Errors = esito ? QStringList() : QStringList{esito.Motivo()};
    return esito ? 0 : -1;
}

} // namespace korvine
