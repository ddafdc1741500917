/*
 * Checks how the end of an announcement joins the message log: on the same line if the
 * announcement is still last, otherwise as a new line that repeats it, so that a warning in
 * between stays intact.
 */
#include "cad/core/Messaggi.h"

#include "support/UtenteRegistrato.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(Messaggi, AnAnnouncementEndsOnItsOwnLineAndNeverOnAWarningThatCameBetween)
{
    UtenteRegistrato utente;
    ScriviMessaggio("Salva campo.dxf ...");
    ConcludiAnnuncio("Salva campo.dxf ...", "OK");
    EXPECT_EQ(utente.Righe, QStringList{"Salva campo.dxf ... OK"});

    utente.Righe.clear();
    ScriviMessaggio("Stampa in corso ...");
    ScriviMessaggio("Attenzione: limite raggiunto");
    ConcludiAnnuncio("Stampa in corso ...", "terminata");
    EXPECT_EQ(utente.Righe,
              (QStringList{"Stampa in corso ...", "Attenzione: limite raggiunto", "Stampa in corso ... terminata"}));

    // A prompt is still completed where it stands.
    utente.Righe = {"Inserire il punto:"};
    CompletaMessaggio("- Annullato -");
    EXPECT_EQ(utente.Righe, QStringList{"Inserire il punto: - Annullato -"});
}

} // namespace
} // namespace korvine
