// The tabs of the text report dialog.
#include "cad/core/LimitiImpostazioni.h"
#include "cad/printing/LineeReport.h"
#include "cad/printing/ui/FinStampaTesto.h"
#include "cad/printing/ui/ListaColonne.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace korvine {

namespace {
// Shared by the fields for line spacing, bitmap width and bitmap height, so that they ask for the
// same width.
constexpr int CifreMisura = 6;
// Sheet sizes are divided by this before margins are checked against them: 2100 by 2970 becomes
// 210 by 297 mm, the unit the margins are entered in.
constexpr double DecimiPerMillimetro = 10; ///< of a sheet's size
} // namespace

// Both options are bound to the same flag in `m_scelta`, false for upright and true for sideways,
// so picking one releases the other. The printer box and the PDF box both end with this row, so
// the orientation is one setting whatever the destination.
Elemento TFinStampaTesto::Orientamento()
{
    const Elemento scelte = InLinea({Opzione("OrVerticale", "Verticale", m_scelta.Orizzontale, false),
                                     Opzione("OrOrizzontale", "Orizzontale", m_scelta.Orizzontale, true)});
    const Elemento riga = Controllo({}, "Orientamento:", scelte.Nodo().Corpo);
    riga.Nodo().Compatto = true;
    return riga;
}

Elemento TFinStampaTesto::RiquadroStampante()
{
    // The list has to be filled before the next line, which looks the chosen name up in it.
    m_stampanti = ElencoStampanti();
    // The drop-down works on a position in `m_stampanti`, while `m_scelta` keeps the name. A name
    // that is not in the list gives -1, so the position must be checked before it is used as an
    // index.
    m_stampante = static_cast<int>(m_stampanti.indexOf(m_scelta.Nome));
    // The driver and path rows read this stored description each time they are worked out, not the
    // printer itself. Whatever changes `m_scelta.Nome` must refresh it too, or the rows go on
    // describing the earlier printer.
    m_infoStampante = DescriviStampante(m_scelta.Nome);
    return Riquadro(
        {}, "Stampante",
        {InLinea({Tendina("CBPrint", "Nome:", m_stampante, m_stampanti).AlCambio([this] { CambiaStampante(); }),
                  Pulsante("ImpostaStampanteButton", "Imposta...", [this] { ImpostaPagina(m_scelta, this); })}),
         Calcolato("Driver", "Driver:", [this] { return m_infoStampante.Driver; }),
         Calcolato("Percorso", "Percorso:", [this] { return m_infoStampante.Percorso; }), Orientamento()});
}

// Takes the place of the printer box when the dialog makes a PDF. The path is bound to
// `m_filePDF`, a member of the dialog, while the wish to open the finished file is kept in
// `m_dati` with the rest of the report's settings.
Elemento TFinStampaTesto::RiquadroPDF()
{
    // Overwriting is asked about once, when the file is made.
    const RichiestaFile richiesta{.Modo = RichiestaFile::Scopo::Salva,
                                  .Titolo = TraduciDizionario("Salva PDF"),
                                  .Estensione = "PDF",
                                  .ConfermaSovrascrittura = false};
    return Riquadro(
        {}, "File",
        {Scritta("Nome", "Crea documento in formato PDF"),
         CampoFile("CBFilePDF", "BtCambiaPDF", "File:", m_filePDF, "File PDF|*.PDF|Tutti i file|*.*", richiesta),
         Spunta("CBApriPDF", "Apri il file PDF al termine della creazione", m_dati.ApriPDF), Orientamento()});
}

// Shows the body font as four computed rows, which have no value of their own: each reads
// `m_dati.Corpo` when it is evaluated, so the rows follow what `CambiaFonte` leaves there.
Elemento TFinStampaTesto::RiquadroFonte()
{
    // The lambdas capture this reference by reference, which ties them to the object inside
    // `m_dati` and not to the local name. They stay valid after the method returns, for as long as
    // `m_dati` itself stays in place.
    FonteReport& corpo = m_dati.Corpo;
    return Riquadro({}, "Fonte:",
                    {Calcolato("NomeFonte", "Nome:", [&corpo] { return corpo.Fonte.Nome; }),
                     Calcolato("Dimensione", "Dimensione:", [&corpo] { return QString::number(corpo.Fonte.Punti); }),
                     Calcolato("Effetti", "Stile:", [&corpo] { return TestoStileReport(corpo.Fonte); }),
                     Calcolato("Colore", "Colore:", [&corpo] { return TestoColoreReport(corpo.Tinta); }),
                     Pulsante("ImpostaFonteButton", "Imposta...", [this, &corpo] { CambiaFonte(corpo); })});
}

// Adds a check on the margins as a whole to a single field. The check is given all of `m_dati` and
// the sheet, so one field is enough to carry it; `SchedaStampante` hangs it on the upper margin.
Elemento TFinStampaTesto::MarginiAmmessi(Elemento campo)
{
    // The sheet is looked up when the check runs, not when the tab is built, so the margins are
    // measured against the choice in `m_scelta` at that moment.
    campo.Nodo().Verifiche.push_back(
        [this] { return ReclamoMargini(m_dati, FoglioDi(m_scelta).Dimensioni / DecimiPerMillimetro); });
    return campo;
}

// `m_modoPDF` decides both the first box and the tab's title, and is read only while the tab is
// built. It must therefore be set beforehand; changing it later does not swap the boxes.
Elemento TFinStampaTesto::SchedaStampante()
{
    MarginiReport& margini = m_dati.Margini;
    GrigliaReport& griglia = m_dati.Griglia;
    // One range serves all four margins. It limits each of them alone, whereas the check added by
    // `MarginiAmmessi` sets them against the sheet.
    const int minimo = Limiti::MargineReport.MinimoIntero(), massimo = Limiti::MargineReport.MassimoIntero();
    // Only one of the two boxes is built. In PDF mode `RiquadroStampante` is not called from here,
    // so the printer list, position and description are not filled by this tab.
    const Elemento destinazione = m_modoPDF ? RiquadroPDF() : RiquadroStampante();
    // The line spacing has a special value: -1 leaves it automatic. Otherwise its message asks for
    // more than 0 and at most 100 mm, so 0.5 is a distance while 0 is not a way to ask for the
    // automatic one.
    return Scheda(
        {}, m_modoPDF ? TraduciDizionario("PDF") : TraduciDizionario("Stampante"),
        {destinazione,
         Affiancati({RiquadroFonte(),
                     Riquadro({}, "Margini (mm):",
                              {MarginiAmmessi(Contatore("MargSup", "Superiore:", margini.Superiore, minimo, massimo)),
                               Contatore("MargInf", "Inferiore:", margini.Inferiore, minimo, massimo),
                               Contatore("MargSx", "Sinistro:", margini.Sinistro, minimo, massimo),
                               Contatore("MargDx", "Destro:", margini.Destro, minimo, massimo)})}),
         Riquadro({}, "Griglia delle tabelle:",
                  {InLinea({Spunta("GrigliaVerticale", "Stampa griglia verticale", griglia.Verticale),
                            Spunta("GrigliaOrizzontale", "Stampa griglia orizzontale", griglia.Orizzontale),
                            Spunta("LineeEsterne", "Stampa linee esterne", griglia.LineeEsterne)}),
                   CampoReale("DistGriglia", "Distanza tra le righe:", griglia.Distanza,
                              {.Decimali = -1, .Errore = Frase("La distanza tra le righe non e' corretta")})
                       .Verifica([&griglia] { return DistanzaRigheAmmessa(griglia.Distanza); },
                                 Frase("La distanza tra le righe deve essere automatica (-1) oppure maggiore di 0 "
                                       "e non oltre 100 mm"))
                       .Larghezza(CifreMisura)
                       .Unita("mm (-1 = automatica)")})});
}

// Builds the three places for a text that can stand left, centre or right. The prefix keeps the
// control names apart when the row is used more than once: "DataOra" gives "DataOraSinistra",
// "Pag" gives "PagSinistra". The options keep working on `posizione`, so pass a setting that lasts
// as long as the dialog, not a local.
Elemento TFinStampaTesto::Posizioni(const QString& prefisso, AllineamentoReport& posizione)
{
    using enum AllineamentoReport;
    return InLinea({Opzione(prefisso + "Sinistra", "Sinistra", posizione, Sinistra),
                    Opzione(prefisso + "Centro", "Centro", posizione, Centro),
                    Opzione(prefisso + "Destra", "Destra", posizione, Destra)});
}

// Here `Sinistra` and `Destra` are values of `PostoBitmap`, the bitmap's place, and not the text
// alignments of the same name used in `Posizioni`.
Elemento TFinStampaTesto::RiquadroBitmap()
{
    using enum PostoBitmap;
    BitmapReport& bitmap = m_dati.Intestazione.Bitmap;
    // The label starts empty and is kept in a member so that the preview can be filled after the
    // tab has been built.
    m_bitmap = new QLabel;
    m_bitmap->setAlignment(Qt::AlignCenter);
    m_bitmap->setFrameShape(QFrame::StyledPanel);
    // Sized from the font's height, so the preview grows with the dialog's text: a height of 16
    // pixels gives 96 by 64. Being fixed, it does not change with the picture put in it.
    m_bitmap->setFixedSize(fontMetrics().height() * QSize(6, 4));
    const Elemento anteprima = Controllo("Bitmap", {}, m_bitmap);
    anteprima.Nodo().Compatto = true;
    // Both sizes must be positive, and each has its own message, so that the user learns which one
    // to mend.
    const Elemento misure = Pila({CampoReale("BmpLarghezza", "Larghezza:", bitmap.Larghezza,
                                             {.Decimali = -1, .Errore = Frase("La larghezza non e' corretta")})
                                      .Verifica([&bitmap] { return Limiti::Positivo.Ammette(bitmap.Larghezza); },
                                                Frase("La larghezza deve essere maggiore di zero"))
                                      .Larghezza(CifreMisura)
                                      .Unita("mm"),
                                  CampoReale("BmpAltezza", "Altezza:", bitmap.Altezza,
                                             {.Decimali = -1, .Errore = Frase("L'altezza non e' corretta")})
                                      .Verifica([&bitmap] { return Limiti::Positivo.Ammette(bitmap.Altezza); },
                                                Frase("L'altezza deve essere maggiore di zero"))
                                      .Larghezza(CifreMisura)
                                      .Unita("mm")});
    // The file name is read-only and is changed through the browse button. The tick stays outside
    // the group that it enables; inside it, clearing the tick would disable the tick itself.
    return Riquadro({}, "Bitmap:",
                    {Spunta("InserireBmp", "Inserire bitmap", bitmap.Abilita),
                     Pila({InLinea({CampoTesto("NomeFile", {}, bitmap.NomeFile).SolaLettura(),
                                    PulsanteIcona(
                                        "SfogliaButton", "Sfoglia...", [this] { SfogliaBitmap(); }, "Cartella")}),
                           InLinea({Opzione("BmpSopra", "Sopra", bitmap.Posizione, Sopra),
                                    Opzione("BmpSinistra", "Sinistra", bitmap.Posizione, Sinistra),
                                    Opzione("BmpDestra", "Destra", bitmap.Posizione, Destra)}),
                           Affiancati({misure, anteprima})})
                         .AttivoCon(bitmap.Abilita)});
}

Elemento TFinStampaTesto::RiquadroDataOra()
{
    DataOraReport& dataOra = m_dati.Intestazione.DataOra;
    // The place, format and size follow the tick and are greyed without it, but keep their values.
    // The note lists the codes that the format field accepts.
    return Riquadro(
        {}, "Data/ora:",
        {Spunta("InserireDataOra", "Inserire la data/ora", dataOra.Abilita),
         Pila(
             {CampoTesto("FormatoDataOra", {}, dataOra.Formato).Larghezza(34), Posizioni("DataOra", dataOra.Posizione),
              Contatore("DimDataOra", "Dimensione:", dataOra.Dimensione, Limiti::DimensioneDataOraReport.MinimoIntero(),
                        Limiti::DimensioneDataOraReport.MassimoIntero()),
              Nota({}, "%g %G giorno, %m %M mese\n%s%a anno, %o:%n:%c ora")})
             .AttivoCon(dataOra.Abilita)});
}

Elemento TFinStampaTesto::SchedaIntestazione()
{
    // The widgets edit `m_dati.Intestazione` directly through this reference, so there is no
    // separate step here that copies the fields back.
    IntestazioneReport& testa = m_dati.Intestazione;
    // Changing the alignment calls `MostraFonti`, as the text box has to be brought into line with
    // the setting. The entries of the drop-downs go by position, so reordering the texts would
    // change the meaning of the stored values.
    const Elemento opzioni = Pila(
        {Tendina("AllineamentoInt", {}, testa.Allineamento, {"A Sinistra", "Centrato", "A Destra"}).AlCambio([this] {
             MostraFonti();
         }),
         Tendina("PrimaOTutte", {}, testa.SuTutte, {"Solo 1^ pagina", "Su tutte le pagine"}),
         Pulsante("FonteIntestazioneButton", "Fonte...", [this, &testa] { CambiaFonte(testa.Carattere); })});
    opzioni.Nodo().Compatto = true;
    // Enabling is nested: the header's tick governs everything below it, and inside that the
    // bitmap and date boxes have ticks of their own. `In` hands the text widget to
    // `m_intestazione` for use outside this method.
    return Scheda({}, "Intestazione",
                  {Spunta("StampaIntestazione", "Stampare l'intestazione", testa.Abilita),
                   Pila({Affiancati({Memo("StringaIntestazione", {}, testa.Testo).In(m_intestazione), opzioni}),
                         Affiancati({RiquadroBitmap(), RiquadroDataOra()}),
                         Riquadro({}, "Cornice:",
                                  {InLinea({Tendina("Cornice", {}, testa.Cornice, {"Nessuna", "Semplice", "Doppia"}),
                                            Spunta("CorniceArrotondata", "Arrotondata", testa.Arrotondata),
                                            Spunta("OmbraCornice", "Ombra", testa.Ombra)})})})
                       .AttivoCon(testa.Abilita)});
}

Elemento TFinStampaTesto::SchedaPieDiPagina()
{
    PieDiPaginaReport& pie = m_dati.PieDiPagina;
    // `In` keeps the line edit in `m_pieDiPagina`, so the dialog can reach the widget later, while
    // its text is bound to `pie.Testo`.
    const Elemento testo =
        InLinea({CampoTesto("StringaPieDiPagina", {}, pie.Testo).In(m_pieDiPagina),
                 Pulsante("FontePieDiPaginaButton", "Fonte...", [this, &pie] { CambiaFonte(pie.Carattere); })});
    // Mind the order of the page choices: here "all pages" comes first, because the setting is
    // `DallaSeconda`, while in the header, whose setting is `SuTutte`, it comes second.
    const Elemento scelte = Affiancati(
        {GruppoOpzioni("AllineamentoPie", "Allineamento:", pie.Allineamento, {"Sinistra", "Centro", "Destra"})
             .AlCambio([this] { MostraFonti(); }),
         GruppoOpzioni("Separatore", "Separatore:", pie.Separatore, {"Nessuno", "Singolo", "Doppio"}),
         GruppoOpzioni("TutteONoPrima", "Pagine:", pie.DallaSeconda,
                       {"Su tutte le pagine", "Dalla seconda pagina in poi"})});
    // The page number has its own tick within the footer, and its place is chosen apart from the
    // alignment of the footer's text.
    const Elemento numero =
        Riquadro({}, "Numero di pagina:",
                 {Spunta("InserirePagina", "Inserire il numero di pagina", pie.Numero.Abilita),
                  Pila({CampoTesto("FormatoPagina", "Formato:", pie.Numero.Formato),
                        Contatore("InizioPagina", "Prima pagina:", pie.Numero.Inizio,
                                  Limiti::PrimaPaginaReport.MinimoIntero(), Limiti::PrimaPaginaReport.MassimoIntero()),
                        Posizioni("Pag", pie.Numero.Posizione)})
                      .AttivoCon(pie.Numero.Abilita)});
    return Scheda({}, "Piè di pagina",
                  {Spunta("StampaPieDiPagina", "Stampare piè di pagina", pie.Abilita),
                   Pila({testo, scelte, numero}).AttivoCon(pie.Abilita)});
}

// Builds two editors for the same report and shows one of them: the column list when the lines
// declare columns, the plain text otherwise. Both widgets exist in either case, so code that uses
// `m_colonne` or `m_testo` need not ask which is visible.
Elemento TFinStampaTesto::SchedaEdita()
{
    // The list keeps a reference to `m_linee` and changes it in place. It is created empty;
    // `Ricarica` has to be called once the lines are there.
    m_colonne = new ListaColonne(m_linee);
    m_testo = new QPlainTextEdit;
    // Without wrapping each report line stays on one row, so text lined up with spaces is not
    // broken.
    m_testo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Counts afresh at each call, so visibility follows the present lines and not those at
    // building time.
    const auto tabella = [this] { return ColonneDichiarate(m_linee) > 0; };
    const Elemento colonne = Pila({Nota({}, "Spuntare le colonne da stampare; trascinarle per cambiarne l'ordine."),
                                   Controllo("ListaColonne", {}, m_colonne)});
    // The second condition is the exact negation of the first, so the two editors can neither show
    // together nor both be hidden.
    return Scheda(
        {}, "Edita",
        {Affiancati({colonne.VisibileSe(tabella), Controllo("Testo", {}, m_testo).VisibileSe(std::not_fn(tabella))})});
}

Elemento TFinStampaTesto::SchedaStampaSuFile()
{
    EsportazioneReport& dati = m_dati.Esportazione;
    const QStringList separatori{"/", "*", ":", ";", "§", "|", "^", "$", "%", "#009"};
    const QStringList decimali{".", ","};
    // The drop-down needs a position but the setting holds the character itself: "," gives 1, and
    // a character that is neither of the two gives -1. The separator needs no such step, as its
    // control is bound to the text.
    m_decimale = static_cast<int>(decimali.indexOf(dati.Decimale));
    // The decimal's handler turns the position back into the character: 1 stores ",". It copies
    // `decimali`, a local that is gone when the handler runs, but refers to `dati`, which lives in
    // `m_dati`. For a position outside the list `value` returns an empty string instead of
    // failing.
    return Scheda(
        {}, "Stampa su file",
        {Riquadro({}, "Opzioni",
                  {TendinaLibera("CBSep", "Separatore:", dati.Separatore, separatori),
                   Tendina("CBCarDec", "Carattere decimale:", m_decimale, decimali).AlCambio([=, this, &dati] {
                       dati.Decimale = decimali.value(m_decimale);
                   }),
                   Spunta("CbExpTitoli", "Esporta anche i titoli delle colonne", dati.Titoli),
                   Spunta("CbExpText", "Esporta anche i testi generici", dati.Testi)}),
         Riquadro({}, "File",
                  {CampoTesto("LbLastFile", "Ultimo file:", dati.UltimoFile).SolaLettura(),
                   InLinea({Pulsante(
                                "BtCreaFile", "Crea File", [this] { CreaFile(); }, "Salva"),
                            Pulsante(
                                "EdEdita", "Edita file", [this] { EditaFile(); }, "Modifica"),
                            Pulsante(
                                "BtExcel", "Esporta in Excel", [this] { EsportaInExcel(); }, "Esporta")})})});
}

} // namespace korvine
