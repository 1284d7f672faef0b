#include "nfe/DescricaoRetorno.h"

#include <gtest/gtest.h>

namespace kv::nfe {
namespace {

TEST(DescricaoRetorno, TextsAreReturnedExactly)
{
    EXPECT_EQ(quantidadeDescricoesRetorno(), 252);
    EXPECT_EQ(DescricaoRetorno(100), QString::fromUtf16(u"(100) Autorizado o uso da NF-e"));
    EXPECT_EQ(DescricaoRetorno(135), QString::fromUtf16(u" (135) Evento registrado e vinculado a NF-e"));
    EXPECT_EQ(DescricaoRetorno(573), QString::fromUtf16(u" Rejeição (573): Duplicidade de Evento"));
    EXPECT_EQ(DescricaoRetorno(616),
              QString::fromUtf16(u"Rejeição: Chave de Acesso inválida (Mês  < 1 ou  Mês > 12)"));
    EXPECT_EQ(DescricaoRetorno(544), QString::fromUtf16(u"Rejeição (544): IE do Transportador inválida "));
    EXPECT_EQ(DescricaoRetorno(301), QString::fromUtf16(u"Uso Denegado (301): Irregularidade fiscal do emitente"));
    EXPECT_EQ(DescricaoRetorno(642),
              QString::fromUtf16(u"Rejeição: Falha na Consulta do Registro de Passagem, tente novamente após 5 minutos"));
}

TEST(DescricaoRetorno, CodesOutsideTheTableGiveTheUncataloguedText)
{
    const QString naoCatalogado = QString::fromUtf16(u"Rejeição (999): Erro não catalogado");
    for (int codigo : {300, 408, 566, 999, 0, 1000, -1, 99, 643})
        EXPECT_EQ(DescricaoRetorno(codigo), naoCatalogado) << codigo;
}

}  // namespace
}  // namespace kv::nfe
