#include "platform/Segreti.h"
#include "shell/Applicazione.h"
#include "shell/Avvio.h"

int main(int argc, char** argv)
{
    korvine::TrattieniSegreti();
    const korvine::Applicazione applicazione(argc, argv);
    return korvine::EseguiApplicazione();
}
