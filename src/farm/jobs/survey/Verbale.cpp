/*
 * Collects the findings of a check while showing its progress. The check reports faults with
 * Segnala and calls Prosegui as it advances, stopping when that returns false. The lines go
 * straight into the caller's list, held by reference, which must outlive this object.
 */
#include "farm/jobs/survey/Verbale.h"

#include "platform/Traduttore.h"

namespace korvine {
namespace {

constexpr int MassimoDifetti = 500;

QString ConEsc(const QString& titolo)
{
    return titolo + '\n' + TraduciStringa("(Premere ESC per terminare)");
}

} // namespace

VerbaleControllo::VerbaleControllo(QStringList& righe, const QString& intestazione, const QString& titolo,
                                   std::function<bool()> escPremuto)
    : m_righe(righe), m_escPremuto(std::move(escPremuto)), m_attesa(ConEsc(titolo), 100)
{
    m_escPremuto(); // a press from before the check does not count
    m_righe << intestazione;
    Separa();
}

void VerbaleControllo::Fase(const QString& titolo, int totale)
{
    m_attesa.ImpostaTesto(ConEsc(titolo));
    m_attesa.Ricomincia(totale);
}

void VerbaleControllo::Segnala(const QString& difetto)
{
    m_righe << difetto;
    ++m_difetti;
}

void VerbaleControllo::Separa()
{
    m_righe << QString(8, ' ');
}

bool VerbaleControllo::Prosegui(int fatti)
{
    m_attesa.Raggiunto(fatti);
    // Tested only here, not in Segnala, so the list may run past the limit between two calls;
    // exactly 500 faults still go on.
    if (m_difetti > MassimoDifetti) {
        m_righe << TraduciStringa("Sono stati rilevati piu' di 500 errori! Il controllo non e' stato completato!");
        return false;
    }
    // The question appears only after a press of Esc, and any answer but yes lets the check
    // continue.
    m_interrotto = m_escPremuto() && MostraMessaggioDomanda(TraduciStringa("Terminare l'operazione?")) == Risposta::Si;
    if (m_interrotto)
        m_righe << TraduciStringa("Operazione interrotta dall'utente");
    return !m_interrotto;
}

} // namespace korvine
