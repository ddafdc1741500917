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
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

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

/// Whether two images of one picture may share its copy: a mosaic names the copy in each image's section, but a world
/// file describes one picture, so each image needs a copy of its own.
enum class Condivise { Si, No };

/// Gives each picture a copy in one folder, and different pictures different names. The names are all chosen before
/// anything is written, so that the change that writes the copies can name its files first.
class Copie {
public:
    /// A `base` names the copy of a single picture after it, where that name is free or holds the same picture.
    Copie(const QString& file, Omonimi omonimi, Condivise condivise = Condivise::Si, const QString& base = {})
        : m_cartella(CartellaDelFile(file)), m_omonimi(omonimi), m_condivise(condivise),
          m_base(ImmaginiDisegno.size() == 1 ? base : QString())
    {
        // The pictures still where they came from first: one whose origin is gone can then keep only a copy that no
        // other picture of the mosaic takes, the one that an earlier save made of it.
        m_previste.resize(ImmaginiDisegno.size());
        for (const bool presente : {true, false})
            for (std::size_t n = 0; n < ImmaginiDisegno.size(); ++n)
                if (EsisteFile(ImmaginiDisegno[n].File) == presente)
                    m_previste[n] = Prevedi(ImmaginiDisegno[n].File);
    }

    /// The name of the copy of the `indice`-th image.
    const QString& Nome(std::size_t indice) const { return m_previste[indice].Nome; }
    /// The copies that are to be written.
    QStringList DaScrivere() const
    {
        QStringList file;
        for (const Prevista& copia : m_previste)
            if (copia.Scrivere)
                file << m_cartella + copia.Nome;
        return file;
    }

    /// Writes the copies, up to the first that fails.
    Esito Scrivi() const
    {
        for (const Prevista& copia : m_previste)
            if (copia.Scrivere)
                if (const Esito esito = CopiaFile(copia.Origine, m_cartella + copia.Nome); !esito)
                    return esito;
        return {};
    }

private:
    struct Prevista {
        QString Origine;
        QString Nome;
        bool Scrivere = false;
    };

    Prevista Prevedi(const QString& origine) const
    {
        if (!m_base.isEmpty()) {
            const QString scelto = m_base + EstensioneDelFile(origine);
            if (!Occupato(scelto))
                return {origine, scelto, true};
            if (EsisteFile(origine) && StessoContenuto(origine, Contenuto(scelto)))
                return {origine, scelto, false};
        }
        QString nome = NomeDelFile(origine);
        for (int n = 1; Occupato(nome) && !Sostituibile(nome, origine); ++n) {
            const bool libera = m_condivise == Condivise::Si || !Presa(nome);
            if (EsisteFile(origine) ? libera && StessoContenuto(origine, Contenuto(nome)) : !Presa(nome))
                return {origine, nome, false};
            nome = Format("%s_%d%s", NomeSenzaEstensione(origine), n, EstensioneDelFile(origine));
        }
        return {origine, nome, true};
    }

    const Prevista* Scritta(const QString& nome) const
    {
        const auto uguale = [&](const Prevista& copia) {
            return copia.Scrivere && !copia.Nome.compare(nome, Qt::CaseInsensitive);
        };
        const auto trovata = std::ranges::find_if(m_previste, uguale);
        return trovata == m_previste.end() ? nullptr : &*trovata;
    }

    /// Given to another picture of the mosaic.
    bool Presa(const QString& nome) const
    {
        return std::ranges::any_of(
            m_previste, [&](const Prevista& copia) { return !copia.Nome.compare(nome, Qt::CaseInsensitive); });
    }

    /// Taken by a file of the folder, or by a copy that this writer is to make.
    bool Occupato(const QString& nome) const { return Scritta(nome) || EsisteFile(m_cartella + nome); }
    /// The file whose bytes the name will hold: that of the picture that is to be copied there, if any.
    QString Contenuto(const QString& nome) const
    {
        const Prevista* copia = Scritta(nome);
        return copia ? copia->Origine : m_cartella + nome;
    }

    bool Sostituibile(const QString& nome, const QString& origine) const
    {
        const auto inUso = [&](const InfoImmagini& immagine) { return StessoFile(immagine.File, m_cartella + nome); };
        const auto nomeUsato = [&](const Prevista& copia) { return !copia.Nome.compare(nome, Qt::CaseInsensitive); };
        return m_omonimi == Omonimi::Sostituisci && nome == NomeDelFile(origine) &&
               std::ranges::none_of(m_previste, nomeUsato) && std::ranges::none_of(ImmaginiDisegno, inUso);
    }

    QString m_cartella;
    Omonimi m_omonimi;
    Condivise m_condivise;
    QString m_base;
    std::vector<Prevista> m_previste;
};

/// Writes the files of a writer in one change: a kill, a power loss or a failure leaves every one as it was, and a
/// start that takes the change back drops the copies that it left half written. A mosaic or a world file never names
/// a picture whose copy failed.
Esito InUnaModifica(const QStringList& file, const std::function<Esito()>& scrivi)
{
    Risultato<Giornale> giornale = Giornale::Inizia(CartellaGiornali(Programma.CartellaProgramma), file);
    if (!giornale)
        return giornale;
    Esito scritto;
    if (const Esito eccezione = Tenta([&] { scritto = scrivi(); }); !eccezione)
        scritto = eccezione;
    if (!scritto) {
        const Esito annullato = giornale->Annulla();
        return annullato ? scritto : Errore(scritto.Motivo() + '\n' + annullato.Motivo());
    }
    return giornale->Concludi();
}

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

/// The point of the stored text; nothing for one whose numbers are missing or out of their range, which keeps the
/// point that the picture had.
std::optional<InfoImgPtCal> PuntoDi(const QString& testo)
{
    const QStringList campi = testo.split(Separatore);
    std::array<double, 5> numeri{};
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        const std::optional<double> numero = LeggiReale(campi.value(qsizetype(i) + 1));
        const Intervallo& limiti = i == 4 ? Limiti::PesoCalibrazione : Limiti::MisuraDisegno;
        if (!numero || !limiti.Ammette(*numero))
            return std::nullopt;
        numeri[i] = *numero;
    }
    return InfoImgPtCal{campi[0], {numeri[0], numeri[1]}, {numeri[2], numeri[3]}, numeri[4]};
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
    const InfoImmagini predefinita;
    const auto intero = [&](const char* chiave, int predefinito, const Intervallo& limiti) {
        return LeggiNelIntervallo(ini, sezione, chiave, predefinito, limiti);
    };
    immagine.Transparence = intero("Transparence", predefinita.Transparence, Limiti::TrasparenzaImmagine);
    immagine.InsType = intero("InsType", predefinita.InsType, Limiti::ModoInserimentoImmagine);
    immagine.Border = intero("Border", predefinita.Border, Limiti::BordoImmagine);
    immagine.BackGroundColor = intero("BackGroundColor", predefinita.BackGroundColor, Limiti::SfondoImmagine);
    for (int i = 0; !punto("PNTCALNP", i).isEmpty(); ++i)
        if (const std::optional<InfoImgPtCal> letto = PuntoDi(punto("PNTCALNP", i)))
            immagine.NPunti.push_back(*letto);
    for (int i = 0; i < 3; ++i)
        if (const std::optional<InfoImgPtCal> letto = PuntoDi(punto("PNTCALPAR", i + 1)))
            immagine.Parametri[i] = *letto;
    for (int i = 0; i < 4 && !punto("PNTCALPB", i).isEmpty(); ++i)
        if (const std::optional<InfoImgPtCal> letto = PuntoDi(punto("PNTCALPB", i)))
            immagine.QuattroPunti[i] = Scambiato(*letto);
    const OpzioniRettifica rettifica;
    immagine.Rettifica = {
        intero("CALPB_TYPE", rettifica.Tipo, Limiti::TipoRettifica), ini.LeggiBooleano(sezione, "CALPB_CUT"),
        LeggiTestoNelIntervallo(ini, sezione, "CALPB_USERSCALE", rettifica.ScalaUtente, Limiti::ScalaImmagine),
        ini.LeggiBooleano(sezione, "CALPB_ANTIALIAS", rettifica.Antialias)};
}

} // namespace

Esito SalvaMosaico(const QString& file, Omonimi omonimi)
{
    const Copie copie(file, omonimi);
    return InUnaModifica(copie.DaScrivere() << file, [&] {
        if (const Esito copiate = copie.Scrivi(); !copiate)
            return copiate;
        FileIni ini(file);
        return ini.Raggruppa([&] {
            ini.Svuota();
            ini.ScriviTesto("HEADER", "Version", "2.10");
            ini.ScriviTesto("HEADER", "Program", Programma.TitoloProgramma);
            ini.ScriviIntero("HEADER", "ImageCount", std::ssize(ImmaginiDisegno));
            for (std::size_t n = 0; n < ImmaginiDisegno.size(); ++n)
                ScriviSezione(ini, Format("IMG%d", n + 1), ImmaginiDisegno[n], copie.Nome(n));
        });
    });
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

namespace {

/// The world files of several pictures, each named after its picture's copy as GIS programs look for it: "a.pgw"
/// beside "a.png", "a.tfw" beside "a.tif". ".wld", which they take for any picture, is kept when chosen; two copies
/// that differ only past the extension's first and last letters get the whole extension and a "w".
QStringList NomiWorldFile(const QString& file, const Copie& copie)
{
    const QString cartella = CartellaDelFile(file);
    const bool wld = !EstensioneDelFile(file).compare(".wld", Qt::CaseInsensitive);
    const auto nome = [&](std::size_t n, bool intera) {
        const QString copia = copie.Nome(n);
        const QString estensione = EstensioneDelFile(copia).mid(1);
        const QString mondo = wld                               ? "wld"
                              : intera || estensione.size() < 2 ? estensione + 'w'
                                                                : QString(estensione.front()) + estensione.back() + 'w';
        return cartella + NomeSenzaEstensione(copia) + '.' + mondo;
    };
    QStringList mondi;
    for (std::size_t n = 0; n < ImmaginiDisegno.size(); ++n)
        mondi << nome(n, false);
    for (std::size_t n = 0; n < ImmaginiDisegno.size(); ++n)
        if (std::ranges::count_if(mondi, [&](const QString& altro) {
                return !altro.compare(mondi[qsizetype(n)], Qt::CaseInsensitive);
            }) > 1)
            mondi[qsizetype(n)] = nome(n, true);
    return mondi;
}

} // namespace

Esito SalvaWorldFile(const QString& file)
{
    // A GIS program pairs a world file with the picture of its name: a single one takes the chosen name, and so does
    // its picture's copy unless another picture holds that name.
    const Copie copie(file, Omonimi::Sostituisci, Condivise::No, NomeSenzaEstensione(file));
    const bool unaScelta = ImmaginiDisegno.size() == 1 &&
                           !NomeSenzaEstensione(copie.Nome(0)).compare(NomeSenzaEstensione(file), Qt::CaseInsensitive);
    const QStringList mondi = unaScelta ? QStringList{file} : NomiWorldFile(file, copie);
    return InUnaModifica(copie.DaScrivere() + mondi, [&]() -> Esito {
        if (const Esito copiate = copie.Scrivi(); !copiate)
            return copiate;
        for (std::size_t n = 0; n < ImmaginiDisegno.size(); ++n)
            if (const Esito scritto = ScriviRighe(mondi[qsizetype(n)], RigheWorldFile(ImmaginiDisegno[n])); !scritto)
                return scritto;
        return {};
    });
}

bool CaricaImmagineConWorldFile(const QString& worldFile, const QString& figura)
{
    const Risultato<QStringList> righe = LeggiRighe(worldFile);
    const Risultato<WorldFile> world = righe ? AnalizzaWorldFile(*righe, worldFile) : Errore(righe.Motivo());
    if (!world) {
        MostraErrore(world.Motivo());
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
