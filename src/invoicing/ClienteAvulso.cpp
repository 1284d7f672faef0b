#include "invoicing/ClienteAvulso.h"

#include "common/DocumentNumbers.h"
#include "invoicing/CabecalhoLeitura.h"

#include <exception>
#include <utility>

namespace kv::invoicing {

namespace {

// The states by the IBGE code that begins their municipalities' codes.
QString ufDoMunicipio(int codigo)
{
    static const std::pair<int, const char*> estados[] = {
        {11, "RO"}, {12, "AC"}, {13, "AM"}, {14, "RR"}, {15, "PA"}, {16, "AP"}, {17, "TO"},
        {21, "MA"}, {22, "PI"}, {23, "CE"}, {24, "RN"}, {25, "PB"}, {26, "PE"}, {27, "AL"},
        {28, "SE"}, {29, "BA"}, {31, "MG"}, {32, "ES"}, {33, "RJ"}, {35, "SP"}, {41, "PR"},
        {42, "SC"}, {43, "RS"}, {50, "MS"}, {51, "MT"}, {52, "GO"}, {53, "DF"},
    };
    const int prefixo = QString::number(codigo).left(2).toInt();
    for (const auto& [cd, uf] : estados)
        if (cd == prefixo)
            return QString::fromLatin1(uf);
    return {};
}

}  // namespace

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
    m.uf = ufDoMunicipio(codigo);
    return m;
}

}  // namespace kv::invoicing
