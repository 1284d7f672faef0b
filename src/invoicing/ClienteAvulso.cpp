#include "invoicing/ClienteAvulso.h"

#include "common/DocumentNumbers.h"
#include "invoicing/CabecalhoLeitura.h"

#include <exception>

namespace kv::invoicing {

DocumentoAvulso VerificarDocumentoAvulso(const QString& digitos)
{
    DocumentoAvulso d;
    const QString texto = digitos.trimmed();
    if (texto.isEmpty())
        return d;
    if (texto.size() == 11) {
        d.mascara = QStringLiteral("999.999.999-99;0;_");
        d.valido = ValidarCpf(texto);
        d.pergunta = QStringLiteral("C.P.F. Inválido. Deseja continuar?");
        return d;
    }
    d.mascara = QStringLiteral("99.999.999/9999-99;0;_");
    try {
        d.valido = ValidarCnpj(texto);
    } catch (const std::exception&) {
        d.valido = false;  // a position that is not a digit
    }
    d.pergunta = QStringLiteral("C.N.P.J. Inválido. Deseja continuar?");
    return d;
}

bool UfCadastrada(const QString& uf)
{
    return !primeiraLinha(QStringLiteral("select UF_UF from UF where UF_UF = :uf"),
                          {{QStringLiteral("uf"), uf.trimmed().toUpper()}})
                .isEmpty();
}

MunicipioAvulso LocalizarMunicipio(int codigo)
{
    MunicipioAvulso m;
    const QVariantMap linha = primeiraLinha(
        QStringLiteral("select MU_CODIGOMUNICIPIO, MU_DESCRICAO from CODMUN where MU_CODIGOMUNICIPIO > 100 "
                       "and MU_CODIGOMUNICIPIO = :codigo"),
        {{QStringLiteral("codigo"), codigo}});
    if (linha.isEmpty())
        return m;
    m.achado = true;
    m.nome = textoDe(linha, "MU_DESCRICAO");
    // The state is the one whose IBGE code begins the municipality's.
    m.uf = textoDe(primeiraLinha(QStringLiteral("select UF_UF from UF where UF_CD = :cd"),
                                 {{QStringLiteral("cd"), QString::number(codigo).left(2)}}),
                   "UF_UF");
    return m;
}

QString SqlPesquisaMunicipio()
{
    return QStringLiteral(
        "select * from CODMUN where MU_CODIGOMUNICIPIO > 100 and MU_DESCRICAO like :Cidade");
}

QVariantMap ParametrosPesquisaMunicipio(const QString& nome)
{
    return {{QStringLiteral("Cidade"), QLatin1Char('%') + nome.trimmed().toUpper() + QLatin1Char('%')}};
}

}  // namespace kv::invoicing
