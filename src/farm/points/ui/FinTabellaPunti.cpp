/*
 * Carries a modal window over the job's point table from opening to closing. Mostra opens the
 * table and takes the reservation, has the subclass build its panel in Prepara, lays out the
 * window and runs it; done ends both. Edits go straight into m_punti, so m_riserva alone decides
 * whether they stay.
 */
#include "farm/points/ui/FinTabellaPunti.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/Tabelle.h"
#include "farm/points/ui/FinestreEditor.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QScreen>
#include <QTabBar>

namespace korvine {

FinTabellaPunti::FinTabellaPunti(const QString& nome, const Didascalia& titolo)
    : Dialogo(nome, titolo), m_griglia(new GrigliaPunti(m_modello)), m_pagine(new QTabBar(this))
{
    // CustomizeWindowHint drops the default title bar buttons, so there is no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    m_griglia->setParent(this);
    m_pagine->setObjectName("Pagine");
    m_pagine->setExpanding(false);
    m_pagine->setDrawBase(false);
    m_pagine->setFocusPolicy(Qt::NoFocus);
}

bool FinTabellaPunti::Apri()
{
    const Clessidra clessidra;
    Esito esito = m_punti.Apri(FileLavoro(FileDi::Punti));
    if (esito) {
        // The job's information too: an import of points in degrees gives the job their grid.
        Risultato<RiservaLavoro> riserva = RiservaLavoro::Crea();
        esito = riserva;
        // Without a reservation the changes could not be undone, so the table is closed again and
        // Apri returns false.
        if (riserva)
            m_riserva.emplace(std::move(*riserva));
        else
            m_punti.Chiudi();
    }
    if (!esito)
        MostraErrore(TraduciStringa("Errore durante l'apertura del lavoro") + "\n" + esito.Motivo());
    return bool(esito);
}

Elemento FinTabellaPunti::Pagine()
{
    auto* pagine = new QWidget;
    auto* colonna = new QVBoxLayout(pagine);
    colonna->setContentsMargins({});
    colonna->setSpacing(0);
    colonna->addWidget(m_pagine);
    colonna->addWidget(m_griglia);
    pagine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return Controllo({}, {}, pagine);
}

void FinTabellaPunti::Mostra()
{
    if (!Apri())
        return;
    // Called from here and not from the constructor, where the subclass would not exist yet.
    const Elemento pannello = Prepara();
    const Elemento stato = Calcolato("PannelloGenerale", {}, [this] { return LineaCorrente(m_modello); });
    stato.Nodo().Controllo->setStyleSheet("font-weight: bold");
    // No button is the default one: Enter belongs to the grid.
    Componi({Pagine(), pannello},
            {Pulsante("ImpostaButton", "Imposta", [this] { ImpostaButtonClick(); }),
             Pulsante("OkButton", "Ok", [this] { accept(); }), PulsanteAnnulla()},
            {stato});
    m_modello.AlCambio(this, [stato] { stato.Nodo().Mostra(true); });

    m_modello.Rigenera();
    ImpostaPagine({Lavoro.LavoroCorrente});
    ImpostaColonne();
    // On a screen with 1024 by 700 free, the window opens at 1024 by 700.
    resize(QSize(1049, 755).boundedTo(screen()->availableSize()));
    m_griglia->setFocus();
    Esegui();
}

void FinTabellaPunti::ImpostaPagine(const QStringList& titoli)
{
    while (m_pagine->count() > 0)
        m_pagine->removeTab(0);
    // A tab bar reads a single & as a shortcut mark: "A&B" must be passed as "A&&B" to show as
    // written.
    for (QString titolo : titoli)
        m_pagine->addTab(titolo.replace("&", "&&"));
}

void FinTabellaPunti::ImpostaButtonClick()
{
    MostraImpostaEditor(m_impostazioni, true);
    ImpostaColonne();
    m_griglia->setFocus();
}

void FinTabellaPunti::done(int risultato)
{
    // Must come first, while the table is still open to receive the cell being typed.
    m_griglia->ConcludiScrittura(risultato == Accepted);
    {
        const Clessidra clessidra;
        // The table is closed before the reservation keeps or restores the files, so that it does
        // not hold them open meanwhile.
        m_punti.Chiudi();
        if (m_riserva && risultato == Accepted) {
            RiuscitoOAvvisa(m_riserva->Conferma());
            RiuscitoOAvvisa(SalvaImpostazioniEditor(m_impostazioni));
        } else if (m_riserva) {
            RiuscitoOAvvisa(m_riserva->Ripristina());
        }
        m_riserva.reset();
    }
    Dialogo::done(risultato);
}

void FinTabellaPunti::closeEvent(QCloseEvent* evento)
{
    // The default handler would reject the dialog, and done would then put back the old data.
    evento->ignore();
}

} // namespace korvine
