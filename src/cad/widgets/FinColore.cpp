/*
 * Lets the user pick a colour by index or by RGB value, and can apply the pick as the current
 * colour. Each page keeps its choice as text, in `m_codice` or `m_rgb`; clicks on the grid, the
 * buttons and the spectrum write that text, and `MostraScelta` then redraws the swatches from it.
 * The result is read from the text of the page in front, first as a check on confirmation and
 * again once the window has closed.
 */
#include "cad/widgets/FinColore.h"

#include "cad/core/Colori.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/ProprietaCorrenti.h"
#include "cad/core/Vista.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/SelettoriColore.h"
#include "cad/widgets/Tema.h"

#include <QLabel>
#include <QTabWidget>

namespace korvine {

namespace {

constexpr QSize DimensioneCampione{72, 28};

/// "By layer" and "by block" look like the current layer.
Colore Aspetto(Colore colore)
{
    return ColoreEffettivo(colore, Database.LayerAttivo);
}

void MostraCampione(QLabel& campione, Colore colore)
{
    campione.setPixmap(IconaColore(Aspetto(colore), DimensioneCampione).pixmap(DimensioneCampione));
}

class FinColore : public Dialogo {
public:
    FinColore(Colore iniziale, OpzioniColore opzioni);

    /// What the page in front says; nothing when its text is not valid.
    std::optional<Colore> LeggiColoreScelto() const;

private:
    Elemento PaginaIndice();
    Elemento PaginaRgb();
    Elemento Campioni(const QString& suffisso, QLabel*& nuovo);
    std::optional<Colore> ColoreDelCodice() const;
    void ScriviCodice(const QString& codice);
    void MostraScelta();

    Colore m_iniziale;
    OpzioniColore m_opzioni;
    QString m_codice;
    QString m_rgb;
    QString m_sottoIlMouse;
    QTabWidget* m_pagine = nullptr;
    GrigliaColori* m_griglia = new GrigliaColori;
    QLabel* m_campioneIndice = nullptr;
    QLabel* m_campioneRgb = nullptr;
};

FinColore::FinColore(Colore iniziale, OpzioniColore opzioni)
    : Dialogo("FinColore", "Gestore colore"), m_iniziale(iniziale), m_opzioni(opzioni),
      m_rgb(TestoRgb(Aspetto(iniziale)))
{
    // Negative values are the two named colours. Another colour gets a code if it has an index,
    // and otherwise leaves `m_codice` empty.
    if (iniziale < 0)
        m_codice = TraduciPerModulo(iniziale == DaLayer ? "DaLayer" : "DaBlocco");
    else if (const auto indice = IndiceDaColore(iniziale))
        m_codice = NomeIndiceColore(*indice);

    Componi({Schede("TN_Tab", {PaginaIndice(), PaginaRgb()}).In(m_pagine)},
            {PulsanteOk("Bt_Conferma"), PulsanteAnnulla("Bt_Annulla")});
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // An empty code means that the colour has no index, so the RGB page opens, where it can be
    // written.
    m_pagine->setCurrentIndex(m_codice.isEmpty() ? 1 : 0);
    // Dereferences both swatch labels, which the page methods create, so it must follow `Componi`.
    MostraScelta();

    // Does the same reading that `ScegliColore` does afterwards, so that a text without a colour
    // is reported here instead of looking like a cancel there.
    AllaConferma([this] {
        if (LeggiColoreScelto())
            return true;
        MostraAvviso(Programma.TitoloProgramma, TraduciStringa("Attenzione! Nome o valore del colore non valido."));
        return false;
    });
}

Elemento FinColore::PaginaIndice()
{
    m_griglia->AllaScelta = [this](int indice) { ScriviCodice(NomeIndiceColore(indice)); };
    m_griglia->AlPassaggio = [this](std::optional<int> indice) {
        m_sottoIlMouse = indice ? Format("%s: %d     RGB: %s", TraduciDizionario("Indice colore"), *indice,
                                         TestoRgb(ColoreDaIndice(*indice)))
                                : QString();
        Aggiorna();
    };
    const auto daLayer = Pulsante("Bt_DaLayer", "DaLayer", [this] { ScriviCodice(TraduciPerModulo("DaLayer")); });
    const auto daBlocco = Pulsante("Bt_DaBlocco", "DaBlocco", [this] { ScriviCodice(TraduciPerModulo("DaBlocco")); });
    return Scheda("PaginaIndice", "Indice colore",
                  {Controllo("GrigliaColori", {}, m_griglia),
                   Calcolato("Lb_IndiceColore", {}, [this] { return m_sottoIlMouse; }),
                   InLinea({CampoTesto("E_CodColore", "Colore", m_codice).AlCambio([this] { MostraScelta(); }),
                            daLayer.AttivoCon(m_opzioni.ConDaLayer), daBlocco.AttivoCon(m_opzioni.ConDaBlocco)}),
                   Campioni("", m_campioneIndice)});
}

Elemento FinColore::PaginaRgb()
{
    auto* spettro = new SpettroColori(Aspetto(m_iniziale));
    // `m_rgb` changes first, because the text field and the swatch both take the colour from it.
    spettro->AllaScelta = [this](Colore colore) {
        m_rgb = TestoRgb(colore);
        Aggiorna();
        MostraScelta();
    };
    return Scheda("PaginaRgb", "Selettore colore",
                  {Controllo("Img_SpettroColori", {}, spettro),
                   CampoTesto("E_CodColore2", "Colore RGB", m_rgb).AlCambio([this] { MostraScelta(); }),
                   Campioni("2", m_campioneRgb)});
}

// Makes the pair of swatches for one page and hands the new one back through `nuovo`, which refers
// to one of the label members. Both start from `m_iniziale`; no member keeps the previous one, so
// it stays as drawn. The suffix keeps the object names apart, as in "ExColore" and "ExColore2".
Elemento FinColore::Campioni(const QString& suffisso, QLabel*& nuovo)
{
    auto* precedente = new QLabel;
    nuovo = new QLabel;
    for (QLabel* campione : {precedente, nuovo}) {
        campione->setFixedHeight(DimensioneCampione.height());
        MostraCampione(*campione, m_iniziale);
    }
    return Affiancati({Pila({Controllo("ColoreSelezionato" + suffisso, "Nuovo colore", nuovo)}),
                       Pila({Controllo("ExColore" + suffisso, "Colore precedente", precedente)})});
}

std::optional<Colore> FinColore::ColoreDelCodice() const
{
    // A name counts only where its option is on; otherwise it goes on to `IndiceDaTesto` like
    // other text.
    if (m_opzioni.ConDaLayer && DiceNome(m_codice, "DaLayer"))
        return DaLayer;
    if (m_opzioni.ConDaBlocco && DiceNome(m_codice, "DaBlocco"))
        return DaBlocco;
    const auto indice = IndiceDaTesto(m_codice);
    if (!indice)
        return std::nullopt;
    return *indice == 0 ? m_iniziale : ColoreDaIndice(*indice); // 0 is accepted, but names no colour
}

std::optional<Colore> FinColore::LeggiColoreScelto() const
{
    return m_pagine->currentIndex() == 0 ? ColoreDelCodice() : ColoreDaTestoRgb(m_rgb);
}

void FinColore::ScriviCodice(const QString& codice)
{
    m_codice = codice;
    Aggiorna();
    MostraScelta();
}

void FinColore::MostraScelta()
{
    m_griglia->Evidenzia(IndiceDaTesto(m_codice));
    // Text that gives no colour, such as a half-typed value, leaves the swatch on the last valid
    // one. Both pages are redrawn, whichever is in front.
    if (const auto colore = ColoreDelCodice())
        MostraCampione(*m_campioneIndice, *colore);
    if (const auto colore = ColoreDaTestoRgb(m_rgb))
        MostraCampione(*m_campioneRgb, *colore);
}

} // namespace

std::optional<Colore> ScegliColore(Colore iniziale, OpzioniColore opzioni)
{
    FinColore finestra(iniziale, opzioni);
    return finestra.Esegui() ? finestra.LeggiColoreScelto() : std::nullopt;
}

void ImpostaColoreCorrente()
{
    const Colore corrente = Database.ColoreCorrente;
    // With `DaLayer` current, the dialog starts from the colour that the layer gives; `DaBlocco`
    // is passed as it is.
    const Colore iniziale = corrente == DaLayer ? Aspetto(corrente) : corrente;
    if (const auto colore = ScegliColore(iniziale, {.ConDaLayer = true, .ConDaBlocco = true}))
        ApplicaColore(*colore);
}

} // namespace korvine
