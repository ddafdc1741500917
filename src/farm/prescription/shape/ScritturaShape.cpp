// The writing half of TGeoFileIO. Parts are written as they stand: orientation and closure are the caller's.
#include "farm/jobs/Lavoro.h"
#include "farm/prescription/shape/Binario.h"
#include "farm/prescription/shape/Errori.h"
#include "farm/prescription/shape/GeoDbf.h"
#include "farm/prescription/shape/GeoFileIO.h"
#include "platform/File.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace korvine {
namespace {

constexpr int Intestazione = 100;

/// The .shp, the .shx, the .dbf and the .prj, their extensions in the case of the chosen one.
QStringList FileDellInsieme(const QString& scelto)
{
    const QString estensione = EstensioneDelFile(scelto);
    QStringList file;
    for (const QString propria : {".shp", ".shx", ".dbf", ".prj"})
        file += CambiaEstensione(scelto, estensione != estensione.toLower() ? propria.toUpper() : propria);
    if (HaEstensione(scelto, ".shp"))
        file[0] = scelto;
    return file;
}

void AccodaPunto(QByteArray& byte, Punto2D punto)
{
    AccodaLittleEndian(byte, punto.X);
    AccodaLittleEndian(byte, punto.Y);
}

void AccodaIngombro(QByteArray& byte, const Rettangolo& ingombro)
{
    AccodaPunto(byte, ingombro.Vuoto() ? Punto2D{} : ingombro.Min);
    AccodaPunto(byte, ingombro.Vuoto() ? Punto2D{} : ingombro.Max);
}

QByteArray Contenuto(const TGeoShapeObject& forma)
{
    QByteArray byte;
    AccodaLittleEndian(byte, qint32(forma.ShapeType()));
    if (forma.ShapeType() == TipoShape::Punto) {
        AccodaPunto(byte, forma.GetPoint());
        return byte;
    }
    AccodaIngombro(byte, forma.ShapeBounds());
    AccodaLittleEndian(byte, qint32(forma.Parts().size()));
    AccodaLittleEndian(byte, qint32(forma.PointCount()));
    QByteArray punti;
    for (const TGeoShapePointArray& parte : forma.Parts()) {
        if (forma.ShapeType() != TipoShape::Multipunto)
            AccodaLittleEndian(byte, qint32(punti.size() / qsizetype(sizeof(Punto2D))));
        for (const Punto3D& punto : parte.Points)
            AccodaPunto(punti, punto.XY());
    }
    return byte + punti;
}

/// Lengths and offsets are counted in words of 16 bits.
void AccodaInParole(QByteArray& byte, qsizetype lunghezza)
{
    AccodaBigEndian(byte, qint32(lunghezza / 2));
}

QByteArray ConIntestazione(const TGeoShapeList& lista, const QByteArray& corpo)
{
    QByteArray byte;
    AccodaBigEndian(byte, 9994);
    byte.append(20, 0);
    AccodaInParole(byte, Intestazione + corpo.size());
    AccodaLittleEndian<qint32>(byte, 1000);
    AccodaLittleEndian(byte, qint32(lista.ShapeType));
    AccodaIngombro(byte, lista.Bounds());
    return byte.leftJustified(Intestazione, 0) + corpo;
}

/// Gives what the table cut to fit its fields.
QString ScriviInsieme(const TGeoShapeList& lista, const QStringList& file)
{
    QByteArray record;
    QByteArray indice;
    std::vector<int> scritte;
    for (int i = 0; i < lista.Count(); ++i) {
        if (lista.Shapes(i).ShapeType() == TipoShape::Nullo)
            continue;
        const QByteArray contenuto = Contenuto(lista.Shapes(i));
        scritte.push_back(i);
        AccodaInParole(indice, Intestazione + record.size());
        AccodaInParole(indice, contenuto.size());
        AccodaBigEndian(record, qint32(scritte.size()));
        AccodaInParole(record, contenuto.size());
        record += contenuto;
    }
    Esigi(ScriviFile(file[0], ConIntestazione(lista, record)));
    Esigi(ScriviFile(file[1], ConIntestazione(lista, indice)));
    const QString cambiati = TGeoDbf::Write(file[2], lista.DataFields, scritte);
    if (!lista.Projection.isEmpty())
        Esigi(ScriviFile(file[3], lista.Projection));
    return cambiati;
}

/// Names beside the targets that no file has, each the target's name with the same number and "~": a start after a
/// kill drops such a copy beside a file that a change names, as it drops those of a write cut short.
QStringList NuoviAccanto(const QStringList& file)
{
    for (;;) {
        const QString segno = Format(".%s~", QRandomGenerator::global()->generate());
        QStringList nuovi;
        for (const QString& nome : file)
            nuovi << nome + segno;
        if (std::ranges::none_of(nuovi, [](const QString& nome) { return QFileInfo(nome).exists(); }))
            return nuovi;
    }
}

/// The files are completed beside their targets before any of those is replaced, inside the change that replaces
/// them: a kill at any moment leaves, after the next start, the older set or the new one, and nothing else.
QString SostituisciInsieme(const TGeoShapeList& lista, const QStringList& file)
{
    // A code page named beside the set would have the new table read in it, rather than in its own.
    const QString codifica = CambiaEstensione(file[0], EstensioneDelFile(file[3]) == ".PRJ" ? ".CPG" : ".cpg");
    // Others may have put links under these names where they can write.
    for (const QString& nome : file + QStringList{codifica})
        if (CartellaCondivisa(CartellaDelFile(nome)))
            Esigi(VerificaFileNormale(nome));
    const QStringList nuovi = NuoviAccanto(file);
    QString cambiati;
    Esigi(TuttoONiente(file + QStringList{codifica} + nuovi, [&]() -> Esito {
        cambiati = ScriviInsieme(lista, nuovi);
        for (const int i : {0, 1})
            if (const Esito esito = SpostaFile(nuovi[i], file[i]); !esito)
                return ErroreGeo(esito.Motivo() + ".  The file may be in use by another program.");
        if (!SpostaFile(nuovi[2], file[2]))
            return ErroreGeo("Can not save dBASE file.  File may be in use or write protected. "
                             "Resave the file with another name");
        if (const Esito esito = EliminaFile(codifica); !esito)
            return esito;
        // An older .prj would place the new shapes in its own system.
        return EsisteFile(nuovi[3]) ? SpostaFile(nuovi[3], file[3]) : EliminaFile(file[3]);
    }));
    return cambiati;
}

bool Confermato(const TGeoFileIO& scrittore, const QString& tabella)
{
    const auto risponde = [&](Risposta attesa, const RichiestaMessaggio& domanda) {
        return !scrittore.Domanda || scrittore.Domanda(domanda) == attesa;
    };
    const RichiestaMessaggio sostituire{
        "Warning",
        "Database name " + NomeDelFile(tabella) +
            " allready exists.  Do you want to replace it with this new shape file database?",
        IconaMessaggio::Avviso, Pulsanti::OkAnnulla};
    const RichiestaMessaggio perdere{
        "Confirm", "Export does not support Memo fields.  Data will be lost if you continue.  Continue?",
        IconaMessaggio::Domanda, Pulsanti::SiNo};
    return (!scrittore.ConfirmReplace || !EsisteFile(tabella) || risponde(Risposta::Ok, sostituire)) &&
           (!TGeoDbf::LosesData(scrittore.ShapeList->DataFields) || risponde(Risposta::Si, perdere));
}

} // namespace

int TGeoFileIO::Export()
{
    bool scritto = false;
    Changed.clear();
    const Esito esito = Tenta([&] {
        if (!ShapeList)
            throw ErroreGeo("No shape list defined.");
        if (ExportFileName.isEmpty())
            throw ErroreGeo("No export file name given.");
        const QStringList file = FileDellInsieme(ExportFileName);
        if (!Confermato(*this, file[2]))
            return;
        Changed = SostituisciInsieme(*ShapeList, file);
        scritto = true;
    });
    Errors = esito ? QStringList() : QStringList{esito.Motivo()};
    return scritto ? 0 : -1;
}

} // namespace korvine
