#include "farm/jobs/NomiServer.h"

#include "platform/Percorsi.h"
#include "platform/Traduttore.h"

namespace korvine {

bool NomeServerSicuro(const QString& nome)
{
    return NomeFileSicuro(nome) && !nome.contains(u"..");
}

QString MotivoCodiceNonValido(const QString& codice)
{
    return TraduciFormato(
        "Il codice \"%s\" non è valido: non può contenere \"/\", \"\\\", \"..\" né caratteri di controllo",
        TestoVisibile(codice));
}

QString MotivoFileTralasciato(const QString& cartella, const QString& nome)
{
    return TraduciFormato("Il file \"%s\" della cartella %s del server è stato tralasciato: il suo nome non può "
                          "contenere \"/\", \"\\\", \"..\" né caratteri di controllo",
                          TestoVisibile(nome), cartella);
}

QString MotivoCartellaTralasciata(const QString& cartella, const QString& nome)
{
    return TraduciFormato("La cartella \"%s\" della cartella %s del server è stata tralasciata: il suo nome non può "
                          "contenere \"/\", \"\\\", \"..\" né caratteri di controllo",
                          TestoVisibile(nome), cartella);
}

QString CartellaMacchinaServer(const QString& cartellaCliente, const QString& codice)
{
    return NomeServerSicuro(codice) ? cartellaCliente + codice + u'/' : QString();
}

} // namespace korvine
