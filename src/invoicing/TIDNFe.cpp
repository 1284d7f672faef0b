#include "invoicing/TIDNFe.h"

#include "common/CheckDigits.h"

namespace kv::invoicing {

void TIDNFe::Limpar()
{
    ID.clear();
    CodigoUF.clear();
    AnoMes.clear();
    CNPJ.clear();
    Modelo.clear();
    Serie.clear();
    Numero.clear();
}

bool TIDNFe::DigitoValido(const QString& chave)
{
    if (chave.isEmpty())
        return false;
    const int digito = modulo11CheckDigit(QStringView(chave).left(chave.size() - 1));
    return QString::number(digito) == chave.right(1);
}

bool TIDNFe::Carregar(const QString& chave)
{
    Limpar();
    if (!DigitoValido(chave))
        return false;
    ID = chave;
    CodigoUF = chave.mid(0, 2);
    AnoMes = chave.mid(2, 4);
    CNPJ = chave.mid(6, 14);
    Modelo = chave.mid(20, 2);
    Serie = chave.mid(22, 3);
    Numero = chave.mid(25, 9);
    return true;
}

}  // namespace kv::invoicing
