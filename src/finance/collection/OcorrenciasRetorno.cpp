#include "finance/collection/OcorrenciasRetorno.h"

#include "common/Formatting.h"

namespace kv::finance_collection {

namespace {
constexpr auto L = AcaoOcorrencia::Liquidacao;
constexpr auto T = AcaoOcorrencia::Tarifa;
constexpr auto R = AcaoOcorrencia::Registro;
}  // namespace

const TabelaOcorrencias& OcorrenciasCnab240()
{
    static const TabelaOcorrencias t = {
        {2, R, false, "Entrada Confirmada"},
        {3, R, true, "Entrada Rejeitada"},
        {4, R, false, "Transferência de Carteira/Entrada"},
        {5, R, false, "Transferência de Carteira/Baixa"},
        {6, L, false, "Liquidação"},
        {7, R, false, "Confirmação do Recebimento da Instrução de Desconto"},
        {8, R, false, "Confirmação do Recebimento do Cancelamento do Desconto"},
        {9, R, false, "Baixa"},
        {11, R, false, "Títulos em Carteira (Em Ser)"},
        {12, R, false, "Confirmação Recebimento Instrução de Abatimento"},
        {13, R, false, "Confirmação Recebimento Instrução de Cancelamento Abatimento"},
        {14, R, false, "Confirmação Recebimento Instrução Alteração de Vencimento"},
        {15, R, false, "Franco de Pagamento"},
        {17, L, false, "Liquidação Após Baixa ou Liquidação Título Não Registrado"},
        {19, R, false, "Confirmação Recebimento Instrução de Protesto"},
        {20, R, false, "Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
        {23, R, false, "Remessa a Cartório"},
        {24, R, false, "Retirada de Cartório e Manutenção em Carteira"},
        {25, R, false, "Protestado e Baixado"},
        {26, R, true, "Instrução Rejeitada"},
        {27, R, false, "Confirmação do Pedido de Alteração de Outros Dados"},
        {28, T, false, "Débito de Tarifas/Custas"},
        {29, R, false, "Ocorrências do Pagador"},
        {30, R, true, "Alteração de Dados Rejeitada"},
    };
    return t;
}

const TabelaOcorrencias& OcorrenciasBradesco()
{
    static const TabelaOcorrencias t = {
        {2, R, false, "Entrada Confirmada"},
        {3, R, true, "Rejeitado / "},
        {6, L, false, "Liquidação Normal"},
        {9, R, false, "Baixado Automat. via Arquivo "},
        {10, R, false, "Baixado conforme instruções da Agência"},
        {11, R, true, "Em Ser - Arquivo de Títulos pendentes "},
        {12, R, true, "Abatimento Concedido "},
        {13, R, true, "Abatimento Cancelado "},
        {14, R, true, "Vencimento Alterado "},
        {15, L, false, "Liquidação em Cartório "},
        {16, R, true, "Título Pago em Cheque – Vinculado"},
        {17, L, false, "Liquidação após baixa ou Título não registrado "},
        {18, R, true, "Acerto de Depositária "},
        {19, R, true, "Confirmação Receb. Inst. de Protesto "},
        {20, R, true, "Confirmação Recebimento Instrução Sustação de Protesto"},
        {21, R, true, "Acerto do Controle do Participante "},
        {22, R, true, "Título Com Pagamento Cancelado "},
        {23, R, true, "Entrada do Título em Cartório "},
        {24, R, true, "Entrada rejeitada por CEP Irregular "},
        {27, R, true, "Baixa Rejeitada "},
        {28, T, false, "Débito de tarifas/custas "},
        {30, R, true, "Alteração de Outros Dados Rejeitados "},
        {32, R, true, "Instrução Rejeitada "},
        {33, R, true, "Confirmação Pedido Alteração Outros Dados "},
        {34, R, true, "Retirado de Cartório e Manutenção Carteira "},
        {35, R, true, "Desagendamento do débito automático"},
        {68, R, true, "Acerto dos dados do rateio de Crédito "},
        {69, R, true, "Cancelamento dos dados do rateio "},
    };
    return t;
}

const TabelaOcorrencias& OcorrenciasItau()
{
    static const TabelaOcorrencias t = {
        {2, R, false, "Entrada Confirmada"},
        {3, R, true, "Entrada Rejeitada"},
        {4, R, false, "Alteração de Dados - Nova Entrada"},
        {5, R, false, "Alteração de Dados - Baixa"},
        {6, L, false, "Liquidação Normal"},
        {7, L, false, "Liquidação Parcial"},
        {8, L, false, "Liquidação em Cartório"},
        {9, R, false, "Baixa Simples"},
        {10, R, false, "Baixa por Ter Sido Liquidado"},
        {11, R, false, "Em Ser"},
        {12, R, false, "Abatimento Concedido"},
        {13, R, false, "Abatimento Cancelado"},
        {14, R, false, "Vencimento Alterado"},
        {15, R, true, "Baixas Rejeitadas"},
        {16, R, true, "Instruções Rejeitadas"},
        {17, R, true, "Alteração de Dados Rejeitados"},
        {18, R, true, "Cobrança Contratual - Instruções Rejeitadas"},
        {19, R, false, "Confirma Recebimento de Instrução de Protesto"},
        {20, R, false, "Confirma Recebimento de Instrução de Sustação de Protesto"},
        {21, R, false, "Confirma Recebimento de Instrução de Não Protestar"},
        {23, R, false, "Título Enviado a Cartório"},
        {24, R, true, "Instrução de Protesto Rejeitada"},
        {25, R, false, "Alegações do Pagador"},
        {26, T, false, "Tarifa de Aviso de Cobrança"},
        {27, T, false, "Tarifa de Extrato Posição"},
        {28, T, false, "Tarifa de Relação das Liquidações"},
        {29, T, false, "Tarifa de Manutenção de Títulos Vencidos"},
        {30, T, false, "Débito Mensal de Tarifas"},
        {32, R, false, "Baixa por Ter Sido Protestado"},
        {33, T, false, "Custas de Protesto"},
        {34, T, false, "Custas de Sustação"},
        {35, T, false, "Custas de Cartório Distribuidor"},
        {36, T, false, "Custas de Edital"},
        {37, T, false, "Tarifa de Emissão de Boleto"},
        {38, T, false, "Tarifa de Instrução"},
        {39, T, false, "Tarifa de Ocorrências"},
        {40, T, false, "Tarifa Mensal de Emissão de Boleto"},
    };
    return t;
}

void AplicarOcorrencia(const TabelaOcorrencias& tabela, const QString& banco, const QString& codigo,
                       TituloRetorno& titulo)
{
    const QString c = codigo.trimmed();
    bool ok = false;
    const int n = c.toInt(&ok);
    titulo.OcorrenciaOriginal = ok ? StrZero(n, 2) : c;
    for (const OcorrenciaRetorno& o : tabela)
        if (ok && o.codigo == n) {
            titulo.Acao = o.acao;
            titulo.OcorrenciaRejeitada = o.rejeitada;
            titulo.DescricaoOcorrencia = titulo.OcorrenciaOriginal + u'.' + QString::fromUtf8(o.texto);
            // An entry's rejection carries the bank's reason codes.
            if (n == 3 && !titulo.MotivoRejeicaoComando.trimmed().isEmpty()) {
                if (!titulo.DescricaoOcorrencia.endsWith(QLatin1String("/ ")))
                    titulo.DescricaoOcorrencia += QStringLiteral(" / ");
                titulo.DescricaoOcorrencia += titulo.MotivoRejeicaoComando.trimmed();
            }
            return;
        }
    titulo.Acao = AcaoOcorrencia::Desconhecida;
    titulo.OcorrenciaRejeitada = true;
    titulo.DescricaoOcorrencia = titulo.OcorrenciaOriginal +
                                 QStringLiteral(".Ocorrência desconhecida do banco %1").arg(banco);
}

}  // namespace kv::finance_collection
