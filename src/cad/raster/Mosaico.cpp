#include "cad/raster/Mosaico.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Vista.h"
#include "cad/raster/Immagini.h"
#include "cad/raster/WorldFile.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"

#include <QFileInfo>

namespace korvine {
namespace {

constexpr QChar Separatore = u'§';

bool StessoFile(const QString& a, const QString& b)
{
    return QFileInfo(RisolviPercorso(a)) == QFileInfo(RisolviPercorso(b));
}

bool StessoContenuto(const QString& a, const QString& b)
{
    if (StessoFile(a, b))
        return true;
    if (QFileInfo(RisolviPercorso(a)).size() != QFileInfo(RisolviPercorso(b)).size())
        return false;
    const Risultato<QByteArray> primo = LeggiFile(a);
    const Risultato<QByteArray> secondo = LeggiFile(b);
    return primo && secondo && *primo == *secondo;
}

/// Gives each picture a copy in one folder, and different pictures different names.
class Copie {
public:
    Copie(const QString& file, Omonimi omonimi) : m_cartella(CartellaDelFile(file)), m_omonimi(omonimi) {}

    /// The name of the copy.
    QString Copia(const QString& origine)
    {
        QString nome = NomeDelFile(origine);
        for (int n = 1; EsisteFile(m_cartella + nome) && !Sostituibile(nome, origine); ++n) {
            if (!EsisteFile(origine) || StessoContenuto(origine, m_cartella + nome))
                return m_nomi.emplace_back(nome);
            nome = Format("%s_%d%s", NomeSenzaEstensione(origine), n, EstensioneDelFile(origine));
        }
        if (const Esito esito = CopiaFile(origine, m_cartella + nome); !esito)
            m_errori << esito.Motivo();
        return m_nomi.emplace_back(nome);
    }

    Esito Stato() const { return m_errori.isEmpty() ? Esito() : Errore(m_errori.join('\n')); }

private:
    bool Sostituibile(const QString& nome, const QString& origine) const
    {
        const auto inUso = [&](const InfoImmagini& immagine) { return StessoFile(immagine.File, m_cartella + nome); };
        return m_omonimi == Omonimi::Sostituisci && nome == NomeDelFile(origine) &&
               !m_nomi.contains(nome, Qt::CaseInsensitive) && std::ranges::none_of(ImmaginiDisegno, inUso);
    }

    QString m_cartella;
    Omonimi m_omonimi;
    QStringList m_nomi;
    QStringList m_errori;
};

/// Four decimals, and as many more as the value needs.
QString TestoScala(double scala)
{
    int decimali = 4;
    while (decimali < 15 && ConvertiReale(TestoDecimali(scala, decimali)) != scala)
        ++decimali;
    return TestoDecimali(scala, decimali);
}

/// The points of the rectification are stored north first.
InfoImgPtCal Scambiato(const InfoImgPtCal& punto)
{
    return {punto.Nome, {punto.Immagine.Y, punto.Immagine.X}, {punto.Reale.Y, punto.Reale.X}};
}

QString TestoDi(const InfoImgPtCal& punto)
{
    QString testo = QString(punto.Nome).replace(Separatore, ' ') + Separatore;
    for (const double valore : {punto.Immagine.X, punto.Immagine.Y, punto.Reale.X, punto.Reale.Y, punto.Peso})
        testo += TestoDecimali(valore, 4) + Separatore;
    return testo;
}

InfoImgPtCal PuntoDi(const QString& testo)
{
    const QStringList campi = testo.split(Separatore);
    const auto numero = [&](int i) { return ConvertiReale(campi.value(i)); };
    return {campi[0], {numero(1), numero(2)}, {numero(3), numero(4)}, numero(5)};
}

void ScriviSezione(FileIni& ini, const QString& sezione, const InfoImmagini& immagine, const QString& copia)
{
    const auto scrivi = [&](const QString& chiave, const QString& valore) { ini.ScriviTesto(sezione, chiave, valore); };
    scrivi("OriginalImgName", immagine.File);
    scrivi("ImgName", copia);
    ini.ScriviBooleano(sezione, "InVisible", immagine.InVisible);
    scrivi("OriginE", TestoDecimali(immagine.Origine.X, 4));
    scrivi("OriginN", TestoDecimali(immagine.Origine.Y, 4));
    scrivi("ScaleE", TestoScala(immagine.Scala.X));
    scrivi("ScaleN", TestoScala(immagine.Scala.Y));
    scrivi("Rotation", TestoDecimali(immagine.Rotation, 7));
    ini.ScriviIntero(sezione, "Transparence", immagine.Transparence);
    ini.ScriviIntero(sezione, "InsType", immagine.InsType);
    ini.ScriviIntero(sezione, "Border", immagine.Border);
    ini.ScriviIntero(sezione, "BackGroundColor", immagine.BackGroundColor);
    for (int i = 0; const InfoImgPtCal& punto : immagine.NPunti)
        scrivi(Format("PNTCALNP%d", i++), TestoDi(punto));
    for (int i = 1; const InfoImgPtCal& punto : immagine.Parametri)
        scrivi(Format("PNTCALPAR%d", i++), TestoDi(punto));
    for (int i = 0; const InfoImgPtCal& punto : immagine.QuattroPunti)
        scrivi(Format("PNTCALPB%d", i++), TestoDi(Scambiato(punto)));
    ini.ScriviIntero(sezione, "CALPB_TYPE", immagine.Rettifica.Tipo);
    ini.ScriviBooleano(sezione, "CALPB_CUT", immagine.Rettifica.Ritaglia);
    scrivi("CALPB_USERSCALE", immagine.Rettifica.ScalaUtente);
    ini.ScriviBooleano(sezione, "CALPB_ANTIALIAS", immagine.Rettifica.Antialias);
}

void LeggiSezione(const FileIni& ini, const QString& sezione, InfoImmagini& immagine)
{
    // A number that the image manager would refuse is no placing: the image keeps the default one.
    const auto reale = [&](const char* chiave, double predefinito = 0,
                           const Intervallo& limiti = Limiti::MisuraDisegno) {
        return LeggiNelIntervallo(ini, sezione, chiave, predefinito, limiti);
    };
    const auto punto = [&](const QString& chiave, int i) {
        return ini.LeggiTesto(sezione, chiave + QString::number(i));
    };
    immagine.InVisible = ini.LeggiBooleano(sezione, "InVisible");
    immagine.Origine = {reale("OriginE"), reale("OriginN")};
    immagine.Scala = {reale("ScaleE", 1, Limiti::ScalaImmagine), reale("ScaleN", 1, Limiti::ScalaImmagine)};
    immagine.Rotation = reale("Rotation");
    immagine.Transparence = ini.LeggiIntero(sezione, "Transparence");
    immagine.InsType = ini.LeggiIntero(sezione, "InsType");
    immagine.Border = ini.LeggiIntero(sezione, "Border");
    immagine.BackGroundColor = ini.LeggiIntero(sezione, "BackGroundColor");
    for (int i = 0; !punto("PNTCALNP", i).isEmpty(); ++i)
        immagine.NPunti.push_back(PuntoDi(punto("PNTCALNP", i)));
    for (int i = 0; i < 3; ++i)
        immagine.Parametri[i] = PuntoDi(punto("PNTCALPAR", i + 1));
    for (int i = 0; i < 4 && !punto("PNTCALPB", i).isEmpty(); ++i)
        immagine.QuattroPunti[i] = Scambiato(PuntoDi(punto("PNTCALPB", i)));
    immagine.Rettifica = {ini.LeggiIntero(sezione, "CALPB_TYPE"), ini.LeggiBooleano(sezione, "CALPB_CUT"),
                          ini.LeggiTesto(sezione, "CALPB_USERSCALE", "1.00"),
                          ini.LeggiBooleano(sezione, "CALPB_ANTIALIAS", true)};
}

} // namespace

Esito SalvaMosaico(const QString& file, Omonimi omonimi)
{
    Copie copie(file, omonimi);
    FileIni ini(file);
    const Esito esito = ini.Raggruppa([&] {
        ini.Svuota();
        ini.ScriviTesto("HEADER", "Version", "2.10");
        ini.ScriviTesto("HEADER", "Program", Programma.TitoloProgramma);
        ini.ScriviIntero("HEADER", "ImageCount", std::ssize(ImmaginiDisegno));
        for (int n = 1; const InfoImmagini& immagine : ImmaginiDisegno)
            ScriviSezione(ini, Format("IMG%d", n++), immagine, copie.Copia(immagine.File));
    });
    return esito ? copie.Stato() : esito;
}

bool CaricaMosaico(const QString& file)
{
    const FileIni ini(file);
    if (!ini.Stato()) {
        MostraErrore(ini.Stato().Motivo());
        return false;
    }
    const int quante = std::min<qsizetype>(ini.LeggiIntero("HEADER", "ImageCount"), ini.Sezioni().size());
    for (int n = 1; n <= quante; ++n) {
        const QString sezione = Format("IMG%d", n);
        if (!ini.EsisteSezione(sezione))
            continue;
        if (const auto indice = CaricaImmagine(CartellaDelFile(file) + NomeDelFile(ini.LeggiTesto(sezione, "ImgName"))))
            LeggiSezione(ini, sezione, ImmaginiDisegno[*indice]);
    }
    return true;
}

Esito SalvaWorldFile(const QString& file)
{
    Copie copie(file, Omonimi::Sostituisci);
    for (int n = 1; const InfoImmagini& immagine : ImmaginiDisegno) {
        copie.Copia(immagine.File);
        const QString numerato = Format("%s_%d%s", CambiaEstensione(file, {}), n++, EstensioneDelFile(file));
        if (const Esito esito = ScriviRighe(ImmaginiDisegno.size() > 1 ? numerato : file, RigheWorldFile(immagine));
            !esito)
            return esito;
    }
    return copie.Stato();
}

bool CaricaImmagineConWorldFile(const QString& worldFile, const QString& figura)
{
    const Risultato<QStringList> righe = LeggiRighe(worldFile);
    const std::optional<WorldFile> world = righe ? AnalizzaWorldFile(*righe) : std::nullopt;
    if (!world) {
        MostraErrore(righe ? TraduciFormato("Il file %s non è un world file valido", worldFile) : righe.Motivo());
        return false;
    }
    InfoImmagini immagine;
    if (!CambiaFigura(immagine, figura))
        return false;
    if (const Esito posa = PosaConWorldFile(immagine, *world, worldFile); !posa) {
        MostraErrore(posa.Motivo());
        return false;
    }
    ImmaginiDisegno.push_back(std::move(immagine));
    RigeneraDisegno();
    return true;
}

} // namespace korvine
