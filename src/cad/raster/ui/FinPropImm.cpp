// The image manager: a tab for each image, with its placing and looks.
#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/TestoAngoli.h"
#include "cad/core/Vista.h"
#include "cad/raster/Mosaico.h"
#include "cad/raster/PannelloImmagine.h"
#include "cad/raster/ui/Finestre.h"
#include "cad/raster/ui/VistaImmagine.h"
#include "cad/snapselect/Zoom.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QSpinBox>
#include <QTabBar>
#include <QTimer>

namespace korvine {
namespace {

const QStringList ModiInserimento = {
    "Alpha (Standard)", "Exclusion", "Sub",        "Add",      "Xor",     "Overlay", "Clear", "ColorDodge",
    "HardLight",        "SoftLight", "Difference", "Contrast", "Lighten", "Darken",  "Src",   "Dst",
    "SrcAtop",          "DstAtop",   "SrcIn",      "DstIn",    "SrcOver", "DstOver", "Screen"};
const QStringList Fattori = {"0.01", "0.1", "0.2", "0.5", "1", "2", "5", "10", "100"};

// Eight directions an eighth of a turn apart, going down from the right angle: i = 0 gives PiGreco
// / 2, i = 2 gives 0 and i = 7 gives -5/4 PiGreco, before AngoloUtente turns each into the user's
// terms.
QStringList AngoliProposti()
{
    QStringList angoli;
    for (int i = 0; i < 8; ++i)
        angoli << TestoDecimali(AngoloUtente(AngoloRetto - i * PiGreco / 4), Impostazioni.DecimaliCoordinate);
    return angoli;
}

// Also serves as the condition that hides the tabs, tools and fields while there is no image to
// act on.
bool ConImmagine()
{
    return ImmagineCorrente() != nullptr;
}

// Without an image the picture is null and measures 0 by 0, so callers need no check of their own.
QImage FiguraCorrente()
{
    return ConImmagine() ? ImmagineCorrente()->Bitmap : QImage();
}

QString NomeCorrente()
{
    return ConImmagine() ? ImmagineCorrente()->File : TraduciPerModulo("NESSUNA IMMAGINE INSERITA!");
}

QString DimensioniInPixel()
{
    return Format(TraduciPerModulo("Dimensioni in pixel (L x H): %s x %s"), FiguraCorrente().width(),
                  FiguraCorrente().height());
}

// Uses the factors as they are written in the panel, not those stored in the image: 2000 pixels
// with a factor of 0.5 make 1000 metres. A factor that does not read counts as 0.
QString DimensioniInMetri()
{
    return Format(TraduciPerModulo("Dimensioni in metri (L x H): %s x %s"),
                  TestoDecimali(LeggiMisura(Gestione.MoltX).value_or(0) * FiguraCorrente().width(), 2),
                  TestoDecimali(LeggiMisura(Gestione.MoltY).value_or(0) * FiguraCorrente().height(), 2));
}

std::optional<QString> ScegliMosaico(RichiestaFile::Scopo modo, const QString& titolo, QString proposta)
{
    // The first name that is not empty wins: the proposal, the file last opened, the current
    // drawing, the last two without their extension. If all are empty the chooser starts in the
    // program's folder.
    if (proposta.isEmpty())
        proposta =
            CambiaEstensione(Gestione.FileAperto.isEmpty() ? Database.NomeDisegnoCorrente : Gestione.FileAperto, {});
    return ScegliFile(
        {.Modo = modo,
         .Titolo = titolo,
         .Filtro = TraduciDizionario("File mosaico|*.Mos|File world|*.bpw;*.gfw;*.pgw;*.tfw;*.jgw;*.j2w;*.wld"),
         .Percorso = proposta.isEmpty() ? Programma.CartellaProgramma : proposta,
         .Estensione = "Mos"});
}

// Takes a plain function pointer, so a writer cannot capture anything: it reads the new value from
// Gestione. The drawing is redrawn even when there is no image.
void ModificaCorrente(void (*scrivi)(InfoImmagini&))
{
    if (ConImmagine())
        scrivi(*ImmagineCorrente());
    RigeneraDisegno();
}

// The fields are bound to the panel Gestione, while the images lie in ImmaginiDisegno. An edit
// reaches the current image through ModificaCorrente; actions that load, save or switch images
// first call ApplicaPannelloImmagine, so that what the panel holds is not lost, and then refresh
// the window from the new state.
class TFPropImm : public Dialogo {
public:
    TFPropImm() : Dialogo("FPropImm", "Gestione immagini")
    {
        // The function is handed over, not a picture, so after a change of image an update() is
        // enough to show the new one.
        m_anteprima->Figura = FiguraCorrente;
        m_anteprima->setMinimumSize(420, 380);
        m_schede->setExpanding(false);
        Componi({Controllo("TabControl1", {}, m_schede).VisibileSe(ConImmagine),
                 Calcolato("Titolo", {}, NomeCorrente).Larghezza(90),
                 Affiancati({Pila({Controllo("Modello", {}, m_anteprima), Strumenti().VisibileSe(ConImmagine)}),
                             Campi().VisibileSe(ConImmagine)})},
                {PulsanteOk(), PulsanteAnnulla()}, PulsantiFile());
        // The panel still holds the fields of the tab being left, so it is applied before Mostra
        // fills it from the new one.
        connect(m_schede, &QTabBar::currentChanged, this, [this](int scheda) {
            ApplicaPannelloImmagine();
            Mostra(scheda);
        });
        // Must follow Componi, which sets m_pagina.
        AggiornaSchedeImmagini();
    }

    void Calibra(Calibrazione calibrazione)
    {
        // Out of the way of the points to pick; the unticked box brings it back when the panel is applied.
        ModificaCorrente([](InfoImmagini& immagine) { immagine.InVisible = true; });
        // Leaving by reject() makes MostraGestioneImmagini return without applying the panel, so
        // the image stays hidden while points are picked on the drawing.
        if (calibrazione() == UscitaCalibrazione::SulDisegno)
            return reject();
        AggiornaSchedeImmagini();
    }

private:
    Elemento Strumenti()
    {
        const auto vedi = [] { MostraImmagineIntera(FiguraCorrente(), NomeCorrente()); };
        return InLinea({PulsanteIcona(
                            "CambiaButton", "Cambia immagine", [this] { Cambia(); }, "ApriImmagine"),
                        PulsanteIcona(
                            "EliminaButton", "Elimina l'immagine", [this] { Elimina(); }, "Cancella"),
                        PulsanteIcona("VediImg", "Visione dettagliata dell'immagine originale", vedi, "Cerca"),
                        PulsanteIcona(
                            "CalibraNPBt", "Calibrazione affine con n punti",
                            [this] { Calibra(MostraCalibrazioneNPunti); }, "CalibraNPunti"),
                        PulsanteIcona(
                            "CalibraParamBt", "Calibrazione raster con parametri",
                            [this] { Calibra(MostraCalibrazioneParametri); }, "CalibraParametri"),
                        PulsanteIcona(
                            "CalibraProiettiva", "Calibrazione proiettiva e bilineare con 4 punti",
                            [this] { Calibra(MostraCalibrazioneProiettiva); }, "CalibraProiettiva")});
    }

    /// While there is an image, a field that does not read is refused with `errore`, or one that names it, and a
    /// number outside `limiti` with the numbers that the field takes.
    static Elemento Controlla(Elemento campo, const QString& testo, const Intervallo& limiti, const char* errore,
                              QString (*numeroDi)(const QString&) = nullptr)
    {
        // The check is stored in this same node, so its reference to the node stays good. `testo`
        // is held by reference too and has to outlive the dialog, as the strings of Gestione do.
        const NodoModulo& nodo = campo.Nodo();
        campo.Nodo().Verifiche.push_back([&testo, &nodo, limiti, errore, numeroDi] {
            // numeroDi turns a text that may be a name, such as that of a transparency, into one
            // that can be read as a number.
            const std::optional<double> numero = LeggiMisura(numeroDi ? numeroDi(testo) : testo);
            // An empty string means accepted; with no image any text is, since there is nothing to
            // write it to.
            if (!ConImmagine() || (numero && limiti.Ammette(*numero)))
                return QString();
            const QString etichetta = nodo.Etichetta ? nodo.Etichetta->text() : QString();
            // A number that reads but falls outside the limits gets the message with the limits,
            // even when the field has an `errore` of its own.
            if (numero)
                return ReclamoIntervallo(etichetta, limiti);
            return errore ? TraduciStringa(errore) : ReclamoNumero(etichetta);
        });
        return campo;
    }

    /// Leaving the field stores its number, if it is good.
    Elemento Numero(Elemento campo, const QString& testo, const Intervallo& limiti, const char* errore,
                    void (*scrivi)(InfoImmagini&))
    {
        // The value is stored on leaving the field, not at each key, so a number still being typed
        // does not move or scale the image. Only this control is validated: an error in another
        // field does not hold it back.
        return Controlla(campo, testo, limiti, errore).Larghezza(18).AllUscita([=, this] {
            if (Convalida(campo.Nodo().Controllo->objectName()))
                ModificaCorrente(scrivi);
        });
    }

    // Writes at each change without validating first, so a writer whose text may not read has to
    // cope with that itself.
    static Elemento Scelta(Elemento campo, void (*scrivi)(InfoImmagini&))
    {
        return campo.AlCambio([scrivi] { ModificaCorrente(scrivi); });
    }

    Elemento Campi()
    {
        // The fields below bind to these members by reference, and the writers read the same
        // members back.
        PannelloImmagine& g = Gestione;
        return Pila({
            Scelta(Spunta("Congela", "Congela", g.Congela), [](InfoImmagini& i) { i.InVisible = Gestione.Congela; }),
            Numero(CampoTesto("Est", "Coord. origine: Est= ", g.Est), g.Est, Limiti::MisuraDisegno,
                   Frase("Attenzione: cordinata origine Est non corretta"),
                   [](InfoImmagini& i) {
                       i.Origine.X = MisuraPannello(Gestione.Est, i.Origine.X, Limiti::MisuraDisegno);
                   }),
            Numero(CampoTesto("Nord", "Coord. origine: Nord=", g.Nord), g.Nord, Limiti::MisuraDisegno,
                   Frase("Attenzione: cordinata origine Nord non corretta"),
                   [](InfoImmagini& i) {
                       i.Origine.Y = MisuraPannello(Gestione.Nord, i.Origine.Y, Limiti::MisuraDisegno);
                   }),
            Numero(
                TendinaLibera("MoltX", "Fattore moltiplicativo Est:", g.MoltX, Fattori), g.MoltX, Limiti::ScalaImmagine,
                Frase("Attenzione: il fattore moltiplicativo Est non e' corretto"),
                [](InfoImmagini& i) { i.Scala.X = MisuraPannello(Gestione.MoltX, i.Scala.X, Limiti::ScalaImmagine); }),
            Numero(
                TendinaLibera("MoltY", "Fattore moltiplicativo Nord:", g.MoltY, Fattori), g.MoltY,
                Limiti::ScalaImmagine, Frase("Attenzione: il fattore moltiplicativo Nord non e' corretto"),
                [](InfoImmagini& i) { i.Scala.Y = MisuraPannello(Gestione.MoltY, i.Scala.Y, Limiti::ScalaImmagine); }),
            Numero(TendinaLibera("Angolo", "Angolo di rotazione:", g.Angolo, AngoliProposti()), g.Angolo,
                   QualsiasiNumero, Frase("Attenzione: l'angolo di rotazione non e' corretto"),
                   [](InfoImmagini& i) { i.Rotation = LeggiAngolo(Gestione.Angolo).value_or(0) * FattoreRotazione; }),
            Scelta(Tendina("Sovrap", "Modo inserimento:", g.Sovrap, ModiInserimento),
                   [](InfoImmagini& i) { i.InsType = Gestione.Sovrap; }),
            Scelta(Tendina("Bordo", "Bordo:", g.Bordo, {"0 - Nessuno", "1 - Linea", "2 - Doppia linea"}),
                   [](InfoImmagini& i) { i.Border = Gestione.Bordo; }),
            Scelta(Tendina("ColSfondo", "Colore Sfondo:", g.ColSfondo,
                           {"Nessuno", "Bianco", "Nero", "Grigio", "Argento", "Azzurro", "Blue", "Verde chiaro",
                            "Verde scuro", "Giallo", "Arancio", "Rosso", "Fucsia"}),
                   [](InfoImmagini& i) { i.BackGroundColor = Gestione.ColSfondo; }),
            Scelta(Controlla(TendinaLibera("Trasparenza", "Trasparenza:", g.Trasparenza, NomiTrasparenze()),
                             g.Trasparenza, Limiti::TrasparenzaImmagine, nullptr, NumeroTrasparenza),
                   [](InfoImmagini& i) {
                       // This runs while a name or number is still being typed, so a text that
                       // does not read yet keeps the present transparency.
                       i.Transparence = LeggiTrasparenza(Gestione.Trasparenza).value_or(i.Transparence);
                   }),
            Contatore("PagTif", "Pagina TIF:", g.Pagina, 1, 9999)
                .In(m_pagina)
                .AttivoSe([] { return ConImmagine() && ImmagineCorrente()->Pagine > 1; })
                .AlCambio([this] { CambiaPagina(); }),
            Calcolato("DimP", {}, DimensioniInPixel),
            Calcolato("DimM", {}, DimensioniInMetri),
        });
    }

    Elementi PulsantiFile()
    {
        return {
            Pulsante("Inserisci", "Inserisci", [this] { Inserisci(); }).Suggerimento("Aggiunge una nuova immagine"),
            Pulsante("Apri", "Apri", [this] { Apri(); }).Suggerimento("Apertura di un file multiimmagine completo"),
            Pulsante("Salva", "Salva", [this] { Salva(); })
                .Suggerimento("Salvataggio di un file multiimmagine completo"),
            Pulsante("BtConverti", "Converti", [this] { Converti(); })
                .Suggerimento("Converte un'immagine in bitmap 24 bit colori"),
            Pulsante("Azzera", "Elimina tutto", [this] { Azzera(); })
                .Suggerimento("Elimina tutti i dati delle immagini"),
        };
    }

    void AggiornaSchedeImmagini()
    {
        // Rebuilding the tabs would emit currentChanged, whose handler applies the panel and comes
        // back here through Mostra. In the same way a new maximum could change the page number and
        // set off CambiaPagina.
        const QSignalBlocker schede(m_schede);
        const QSignalBlocker pagina(m_pagina);
        while (m_schede->count() > 0)
            m_schede->removeTab(0);
        // Tabs follow the order of the list, so a tab's index is also the image's index. A "&" is
        // doubled because QTabBar takes a single one as the mark of a shortcut key.
        for (const InfoImmagini& immagine : ImmaginiDisegno)
            m_schede->addTab(CapitalizzaParole(NomeSenzaEstensione(immagine.File)).replace('&', "&&"));
        m_schede->setCurrentIndex(Gestione.Corrente);
        // Replaces the 9999 given when the field was made: an image of 12 pages stops at 12.
        m_pagina->setMaximum(ConImmagine() ? ImmagineCorrente()->Pagine : 1);
        // Until Intitola has run, the window keeps the title it was built with.
        if (!Gestione.Titolo.isEmpty())
            setWindowTitle(Gestione.Titolo);
        // Runs while the signals are still blocked, so loading the page number into its field does
        // not count as a choice by the user.
        Ricarica();
        m_anteprima->update();
    }

    // The panel is filled first, because the tabs and the fields are then refreshed from it.
    void Mostra(int indice = -1)
    {
        AggiornaPannelloImmagine(indice);
        AggiornaSchedeImmagini();
        RigeneraDisegno();
    }

    // Only stores the title; the window takes it at the next AggiornaSchedeImmagini, so callers
    // set it before they refresh.
    static void Intitola(const QString& file)
    {
        Gestione.Titolo = TraduciPerModulo("Proprieta' immagini") + (file.isEmpty() ? "" : " - " + file.toUpper());
    }

    void CambiaPagina()
    {
        // The field is active only for an image of more than one page, so there is a current image
        // here.
        InfoImmagini& immagine = *ImmagineCorrente();
        // Pages count from 1 in the panel and from 0 in the image: page 3 is asked for as 2. The
        // file name is copied because it belongs to the image being changed. On failure the panel
        // goes back to the page that the image still has.
        if (!CambiaFigura(immagine, QString(immagine.File), Gestione.Pagina - 1))
            Gestione.Pagina = immagine.Pagina + 1;
        m_anteprima->update();
        RigeneraDisegno();
    }

    void Cambia()
    {
        const auto file = ScegliImmagine(TraduciPerModulo("Apri immagine"));
        // The button is hidden when there is no image, which makes the dereference valid. If the
        // choice is cancelled or the picture does not load, the panel is not applied.
        if (!file || !CambiaFigura(*ImmagineCorrente(), *file))
            return;
        // The new picture takes the placing and looks that the panel holds.
        ApplicaPannelloImmagine();
        Mostra(Gestione.Corrente);
    }

    void Elimina()
    {
        if (MostraMessaggioDomanda(TraduciStringa("Eliminare l' immagine visualizzata?")) != Risposta::Si)
            return;
        // The same index now names the image that followed. When the last one goes it equals the
        // new count: of three images, erasing index 2 passes 2 with two left, and
        // AggiornaPannelloImmagine has to settle that.
        ImmaginiDisegno.erase(ImmaginiDisegno.begin() + Gestione.Corrente);
        Mostra(Gestione.Corrente);
    }

    void Azzera()
    {
        // With no image there is nothing to lose, so the title and the list are cleared without
        // asking.
        if (ConImmagine() &&
            MostraMessaggioDomanda(TraduciStringa("Togliere tutte le immagini memorizzate?")) != Risposta::Si)
            return;
        Intitola({});
        SvuotaListaImmagini();
        Mostra();
    }

    void Aggiungi(const QString& file)
    {
        // Stores the edits of the image on show before the list and the panel change.
        ApplicaPannelloImmagine();
        if (CaricaImmagine(file))
            Mostra();
    }

    void Inserisci()
    {
        if (const auto file = ScegliImmagine(TraduciPerModulo("Inserisci Immagine")))
            Aggiungi(*file);
    }

    void Converti()
    {
        const auto file = ScegliImmagine(TraduciPerModulo("Converti Immagine"));
        // Both a cancelled choice and a failed conversion end here, before the message and before
        // anything is added.
        if (!file || !ConvertiBmp24Bit(*file))
            return;
        MostraMessaggio(TraduciFormato("Conversione terminata!\nImmagine salvata col nome: %s !", NomeBmp24Bit(*file)));
        // The converted copy joins the drawing, not the file that was chosen.
        Aggiungi(NomeBmp24Bit(*file));
    }

    void Apri()
    {
        const auto file =
            ScegliMosaico(RichiestaFile::Scopo::Apri, TraduciPerModulo("Apri") + " World file", Gestione.FileAperto);
        if (!file)
            return;
        ApplicaPannelloImmagine();
        // Stays false when a load fails or when no picture is chosen for a world file; the title
        // and FileAperto then keep their values.
        bool letto = false;
        // Any extension other than .MOS is taken as a world file, which holds only a placing, so
        // the picture is asked for separately.
        if (HaEstensione(*file, ".MOS"))
            letto = CaricaMosaico(*file);
        else if (const auto figura = ScegliImmagine(TraduciPerModulo("Apri immagine")))
            letto = CaricaImmagineConWorldFile(*file, *figura);
        // The title names only a file that was read.
        if (letto)
            Intitola(Gestione.FileAperto = *file);
        Mostra();
    }

    void Salva()
    {
        const auto file = ScegliMosaico(RichiestaFile::Scopo::Salva, TraduciPerModulo("Salva file multimmagine"),
                                        Gestione.FileSalvato);
        if (!file)
            return;
        // The files are written from the images, so the panel's values must reach them first.
        ApplicaPannelloImmagine();
        const Esito esito =
            HaEstensione(*file, ".MOS") ? SalvaMosaico(*file, Omonimi::Sostituisci) : SalvaWorldFile(*file);
        // The name is remembered, and proposed at the next save, only if the file was written.
        if (esito)
            Intitola(Gestione.FileSalvato = *file);
        else
            MostraErrore(esito.Motivo());
        AggiornaSchedeImmagini();
    }

    // Made before the constructor's body runs, which sets them up and then hands them to Componi.
    QTabBar* m_schede = new QTabBar;
    VistaImmagine* m_anteprima = new VistaImmagine;
    // Null until Componi has built the page field.
    QSpinBox* m_pagina = nullptr;
};

} // namespace

// TGA files show only under the first filter; they have none of their own.
std::optional<QString> ScegliImmagine(const QString& titolo)
{
    return ScegliFile({.Titolo = titolo,
                       .Filtro = TraduciDizionario("Tutti") +
                                 "|*.BMP;*.GIF;*.PCX;*.PNG;*.TIF;*.TIFF;*.JPG;*.JPEG;*.JP2;*.TGA|BMP|*.BMP|GIF|*.GIF|"
                                 "PCX|*.PCX|PNG|*.PNG|TIF|*.TIF;*.TIFF|JPG|*.JPG;*.JPEG;*.JP2"});
}

void MostraGestioneImmagini(Calibrazione calibrazione)
{
    TFPropImm finestra;
    // A delay of 0 runs the calibration once the event loop of EseguiModale has started, so its
    // window opens over a manager that is already showing. Both captured references stay valid,
    // because this function does not return before that loop ends.
    if (calibrazione)
        QTimer::singleShot(0, &finestra, [&] { finestra.Calibra(calibrazione); });
    if (EseguiModale(finestra) != QDialog::Accepted)
        return;
    // Reached only on OK: after Cancel the remembered tab stays as it was and there is no zoom.
    Gestione.SchedaMemorizzata = Gestione.Corrente;
    ApplicaPannelloImmagine();
    ZoomEstensione();
}

// The manager opens again only when the calibration window was closed for good. If the user left
// it to pick more points on the drawing, the manager stays away; without a current image nothing
// is shown at all.
void RiprendiCalibrazione(const std::function<UscitaCalibrazione()>& mostra)
{
    if (ImmagineCorrente() && mostra() == UscitaCalibrazione::Chiusa)
        MostraGestioneImmagini();
}

} // namespace korvine
