#include "fiscal/RegistrosTextoFiscal.h"

namespace kv::fiscal {

const RegistroPosicional& Registro10()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("10"),
                                      {{"Registro", 1, 2, T::Texto},          {"DataCadastro", 3, 8, T::Data},
                                       {"Documento", 11, 15, T::TextoCheio},  {"Inscricao", 26, 20, T::TextoCheio},
                                       {"Fantasia", 46, 15, T::Texto},        {"Razao", 61, 35, T::Texto},
                                       {"Cidade", 96, 20, T::Texto},          {"UF", 116, 2, T::Texto},
                                       {"Brancos", 118, 5, T::Texto},         {"Conta", 123, 5, T::TextoCheio},
                                       {"Pais", 128, 3, T::Texto},            {"Brancos", 131, 20, T::Texto},
                                       {"CCM", 151, 12, T::Texto},            {"Endereco", 163, 35, T::Texto},
                                       {"Numero", 198, 5, T::Texto},          {"Bairro", 203, 20, T::Texto},
                                       {"Cep", 223, 8, T::Texto},             {"Telefone1", 231, 14, T::Texto},
                                       {"Telefone2", 245, 14, T::Texto},      {"Fax", 259, 14, T::Texto},
                                       {"Email", 273, 40, T::Texto},          {"CobrancaEndereco", 313, 35, T::Texto},
                                       {"CobrancaNumero", 348, 5, T::Texto},  {"CobrancaBairro", 353, 20, T::Texto},
                                       {"CobrancaCep", 373, 8, T::Texto},     {"CobrancaCidade", 381, 20, T::Texto},
                                       {"CobrancaUF", 401, 2, T::Texto},      {"EntregaEndereco", 403, 35, T::Texto},
                                       {"EntregaNumero", 438, 5, T::Texto},   {"EntregaBairro", 443, 20, T::Texto},
                                       {"EntregaCep", 463, 8, T::Texto},      {"EntregaCidade", 471, 20, T::Texto},
                                       {"EntregaUF", 491, 2, T::Texto},       {"Zeros", 493, 17, T::Texto},
                                       {"Situacao", 510, 1, T::Texto},        {"Brancos", 511, 6, T::Texto},
                                       {"Complemento", 517, 20, T::Texto},    {"Tipo", 537, 1, T::Texto},
                                       {"Final", 538, 1, T::Texto}},
                                      538);
    return r;
}

const RegistroPosicional& Registro12()
{
    static const RegistroPosicional r(QStringLiteral("12"),
                                      {{"Registro", 1, 2, TipoCampo::Texto},
                                       {"Codigo", 3, 4, TipoCampo::Numero},
                                       {"Descricao", 7, 40, TipoCampo::Texto}},
                                      46);
    return r;
}

const RegistroPosicional& Registro13()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("13"),
                                      {{"Registro", 1, 2, T::Texto},        {"Codigo", 3, 9, T::Numero},
                                       {"Grupo", 12, 4, T::Numero},         {"ClassificacaoFiscal", 16, 12, T::Texto},
                                       {"Descricao", 28, 30, T::Texto},     {"Unidade", 58, 4, T::Texto},
                                       {"AliquotaIpi", 62, 6, T::Valor},    {"SituacaoTributaria", 68, 6, T::Numero},
                                       {"AliquotaIcms", 74, 6, T::Valor},   {"Zeros", 80, 6, T::Texto},
                                       {"Zeros", 86, 18, T::Texto}},
                                      103);
    return r;
}

const RegistroPosicional& Registro40()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("40"),
                                      {{"Registro", 1, 2, T::Texto},          {"CodigoServico", 3, 5, T::Texto},
                                       {"Numero", 8, 9, T::Numero},           {"NumeroFinal", 17, 9, T::Numero},
                                       {"Serie", 26, 3, T::Texto},            {"Emissao", 29, 8, T::Data},
                                       {"TotalServicos", 37, 18, T::Valor},   {"AliquotaIss", 55, 6, T::Valor},
                                       {"ValorIss", 61, 18, T::Valor},        {"Zeros", 79, 18, T::Valor},
                                       {"Zeros", 97, 18, T::Valor},           {"Brancos", 115, 23, T::Texto},
                                       {"Participante", 138, 15, T::Texto},   {"CodigoServicoFim", 153, 4, T::Texto},
                                       {"ValorIrrf", 157, 18, T::Valor},      {"ValorInss", 175, 18, T::Valor},
                                       {"Especie", 193, 5, T::Texto},         {"Tipo", 198, 1, T::Texto},
                                       {"ValorIssRetido", 199, 18, T::Valor}, {"Brancos", 217, 6, T::Texto},
                                       {"Zeros", 223, 18, T::Valor},          {"Brancos", 241, 6, T::Texto},
                                       {"Zeros", 247, 18, T::Valor},          {"Brancos", 265, 6, T::Texto},
                                       {"Zeros", 271, 18, T::Valor}},
                                      288);
    return r;
}

const RegistroPosicional& Registro50()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("50"),
                                      {{"Registro", 1, 2, T::Texto},          {"Numero", 3, 9, T::Numero},
                                       {"Serie", 12, 3, T::TextoCheio},       {"Documento", 15, 15, T::TextoCheio},
                                       {"Natureza", 30, 6, T::Texto},         {"ClassificacaoFiscal", 36, 8, T::Texto},
                                       {"Brancos", 44, 3, T::Texto},          {"Descricao", 47, 65, T::Texto},
                                       {"Subtotal", 112, 18, T::Valor},       {"Ano", 130, 4, T::Numero},
                                       {"Mes", 134, 2, T::Numero}},
                                      135);
    return r;
}

}  // namespace kv::fiscal
