/*
 * Recognises a bank's return file by its header line, brings its records to the layout's width and
 * hands them to the bank's module. Width and bank both come from the first line as it was read, so
 * recognition has to come before the padding.
 */
#include "finance/collection/RetornoArquivo.h"

#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/CnabRegistro.h"

#include <stdexcept>

namespace kv::finance_collection::RetornoArquivo {

namespace {

bool digitos(const QString& texto)
{
    // Without this an empty text would pass the loop below and count as digits.
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

}  // namespace

LayoutRetorno LayoutDoCabecalho(const QString& cabecalho)
{
    // The length test comes first because at(7) needs an eighth character.
    if (cabecalho.size() >= 8 && digitos(cabecalho.left(3)) && cabecalho.mid(3, 4) == QLatin1String("0000") &&
        cabecalho.at(7) == u'0')
        return {TLayoutArquivo::laCNAB240, 240, cabecalho.left(3)};
    // The header is padded before the cut, so one that lost its trailing blanks still gives three
    // characters for the bank.
    if (cabecalho.startsWith(QLatin1String("02RETORNO")))
        return {TLayoutArquivo::laCNAB400, 400, cabecalho.leftJustified(400, u' ').mid(76, 3)};
    throw std::runtime_error("O arquivo não é um retorno CNAB 240 nem CNAB 400.");
}

QStringList CompletarLinhas(const QStringList& linhas, int largura)
{
    QStringList completas;
    completas.reserve(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        // The line number reported counts from 1.
        if (linhas[i].size() > largura)
            throw LinhaInvalida(i + 1,
                                QStringLiteral("o registro tem %1 caracteres; o retorno CNAB %2 tem %2 "
                                               "caracteres por linha.")
                                    .arg(linhas[i].size())
                                    .arg(largura));
        completas << linhas[i].leftJustified(largura, u' ');
    }
    return completas;
}

void Ler(const QString& caminho, RetornoLido& lido)
{
    const QStringList linhas = ArquivoRemessa::Ler(caminho);
    if (linhas.isEmpty())
        throw std::runtime_error("O arquivo está vazio.");
    const LayoutRetorno l = LayoutDoCabecalho(linhas.first());
    BankModules::exigir(l.banco).LerRetorno(CompletarLinhas(linhas, l.largura), l.layout, lido);
}

}  // namespace kv::finance_collection::RetornoArquivo
