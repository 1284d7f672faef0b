#include "finance/collection/RetornoArquivo.h"

#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/TgbTitulo.h"

#include <stdexcept>

namespace kv::finance_collection::RetornoArquivo {

void Ler(const QString& caminho, RetornoLido& lido)
{
    const QStringList linhas = ArquivoRemessa::Ler(caminho);
    if (linhas.isEmpty())
        throw std::runtime_error("O arquivo está vazio.");
    const QString& cabecalho = linhas.first();
    TLayoutArquivo layout;
    QString banco;
    if (cabecalho.size() == 240) {
        layout = TLayoutArquivo::laCNAB240;
        banco = cabecalho.left(3);
    } else if (cabecalho.size() == 400) {
        layout = TLayoutArquivo::laCNAB400;
        banco = cabecalho.mid(76, 3);
    } else
        throw std::runtime_error("O arquivo não é um retorno CNAB 240 nem CNAB 400.");
    BankModules::exigir(banco).LerRetorno(linhas, layout, lido);
}

}  // namespace kv::finance_collection::RetornoArquivo
