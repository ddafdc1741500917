#include "shell/console/Console.h"

#include "cad/widgets/Tema.h"
#include "platform/Traduttore.h"
#include "shell/BarraStato.h"
#include "shell/console/CorniceRiga.h"
#include "shell/console/ElencoMessaggi.h"
#include "shell/console/RigaComando.h"

namespace korvine {

Console::Console(BarraStato& stato) : m_stato(stato), m_messaggi(new ElencoMessaggi), m_riga(new RigaComando)
{
    auto* invito = new QLabel(TraduciStringa("Comando:"));
    Grassetto(invito);

    auto* ingresso = new QHBoxLayout;
    ingresso->setContentsMargins(8, 0, 4, 0);
    ingresso->setSpacing(8);
    ingresso->addWidget(invito);
    ingresso->addWidget(new CorniceRiga(*m_riga));

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 2);
    colonna->setSpacing(4);
    colonna->addWidget(m_messaggi);
    colonna->addLayout(ingresso);
}

void Console::AggiungiRiga(const QString& riga)
{
    m_messaggi->Modifica().append(riga);
}

QString Console::UltimaRiga() const
{
    const QStringList& righe = m_messaggi->Righe();
    return righe.value(righe.size() - 1);
}

void Console::SostituisciUltimaRiga(const QString& riga)
{
    m_messaggi->Modifica().last() = riga;
}

void Console::SvuotaRighe()
{
    m_messaggi->Modifica().clear();
}

void Console::ProponiRiga(const QString& testo)
{
    // Catching up later with a command that has just started would wipe the text.
    m_riga->Sincronizza();
    m_riga->setText(testo);
    m_riga->selectAll();
}

void Console::MostraAvanzamento(std::optional<int> percentuale)
{
    if (!percentuale) {
        m_stato.NascondiAvanzamento();
    } else if (m_stato.MostraAvanzamento(*percentuale)) {
        // The line that says what is taking so long.
        m_messaggi->Sincronizza();
        m_messaggi->viewport()->repaint();
    }
}

} // namespace korvine
