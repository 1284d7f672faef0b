#include "finance/bankfiles/OcorrenciasPagamento.h"

namespace kv::finance::bankfiles {

namespace {

QString procurar(const QList<CodigoOcorrencia>& tabela, const QString& codigo, bool* achou)
{
    for (const CodigoOcorrencia& o : tabela)
        if (codigo == QLatin1String(o.codigo)) {
            *achou = true;
            return QString::fromUtf8(o.texto);
        }
    *achou = false;
    return {};
}

}  // namespace

const QList<CodigoOcorrencia>& OcorrenciasCnab240()
{
    static const QList<CodigoOcorrencia> tabela{
    {"00", "Crédito ou Débito Efetuado"},
    {"01", "Insuficiencia de Fundos - Débito Não Efetuado"},
    {"02", "Crédito ou Débito Cancelado pelo Pagador/Credor"},
    {"03", "Débito Autorizado pela Agencia - Efetuado"},
    {"HA", "Lote Não Aceito"},
    {"HB", "Inscrição da Empresa Inválida para o Contrato"},
    {"HC", "Convenio com a Empresa Inexistente/Inválido para o Contrato"},
    {"HD", "Agência/Conta da Empresa Inexistente/Inválida para o Contrato"},
    {"HE", "Tipo de Serviço Inválido para o Contrato"},
    {"HF", "Conta Corrente da Empresa com Saldo Insuficiente"},
    {"HG", "Lote de Serviço Fora de Sequencia"},
    {"HH", "Lote de Serviço Inválido"},
    {"AA", "Controle Inválido"},
    {"AB", "Tipo de Operação Inválido"},
    {"AC", "Tipo de Serviço Inválido"},
    {"AD", "Forma de Lançamento Inválida"},
    {"AE", "Tipo/Número de Inscrição Inválido"},
    {"AF", "Código de Convênio Inválido"},
    {"AG", "Agência/Conta Corrente/DV Inválido"},
    {"AH", "N Sequencial do Registro no Lote Inválido"},
    {"AI", "Código de Segmento de Detalhe Inválido"},
    {"AJ", "Tipo de Movimento Inválido"},
    {"AK", "Código da Câmara de Compensação do Banco do Favorecido Depostário Inválido"},
    {"AL", "Código do Banco do Favorecido ou Depositário Inválido"},
    {"AM", "Agência Mantenedora da Conta C/C do Favorecito Inválida"},
    {"AN", "Conta Corrente/DV do Favorecido Inválido"},
    {"AO", "Nome do Favorecido não Informado"},
    {"AP", "Data Lançamento Inválida"},
    {"AQ", "Tipo/Quantidade da Moeda Inválido"},
    {"AR", "Valor do Lançamento Inválido"},
    {"AS", "Aviso ao Favorecido - Identificação Inválida"},
    {"AT", "Tipo/Número de Inscrição do Favorecido Inválido"},
    {"AU", "Logradouro do Favorecido não Informado"},
    {"AV", "N do Local do Favorecido não Informado"},
    {"AW", "Cidade do Favorecido não Informada"},
    {"AX", "CEP/Complemento do Favorecido Inválido"},
    {"AY", "Sigla do Estado do Favorecido Inválida"},
    {"AZ", "Código/Nome do Banco Depositário Inválido"},
    {"BA", "Código/Nome da Agência Depositária não Informado"},
    {"BB", "Seu Número Inválido"},
    {"BC", "Nosso Número Inválido"},
    {"BD", "Confirmação de Pagamento Agendado"},
    {"BE", "CPF/CGC do Creditado Não Corresponde a Agência/Conta Informadas"},
    {"CA", "Código de Barras - Código do Banco Inválido"},
    {"CB", "Código de Barras - Código da Moeda Inválido"},
    {"CC", "Código de Barras - Digito Verificador Geral Inválido"},
    {"CD", "Código de Barras - Valor do Titulo Inválido"},
    {"CE", "Código de Barras - Campo Livre Inválido"},
    {"CF", "Valor do Documento Inválido"},
    {"CG", "Valor do Abatimento Inválido"},
    {"CH", "Valor do Desconto Inválido"},
    {"CI", "Valor de Mora Inválido"},
    {"CJ", "Valor da Multa Inválido"},
    {"CK", "Valor do IR Inválido"},
    {"CL", "Valor do ISS Inválido"},
    {"CM", "Valor do IOF Inválido"},
    {"CN", "Valor de Outras Deduções Inválido"},
    {"CO", "Valor de Outros Acréscimos Inválido"},
    {"TA", "Lote não aceito - Totais do Lote com Diferença"},
    };
    return tabela;
}

const QList<CodigoOcorrencia>& MensagensPagFor()
{
    static const QList<CodigoOcorrencia> tabela{
    {"AA", "Arquivo duplicado"},
    {"AB", "Data limite para desconto, sem valor correspondente"},
    {"AC", "Tipo de serviço inválido"},
    {"AD", "Modalidade de pagamento inválida"},
    {"AE", "Tipo de inscrição e identificação do cliente pagador incompatíveis"},
    {"AF", "Valores não numéricos"},
    {"AG", "Tipo de inscrição e identificação do favorecido incompatíveis"},
    {"AJ", "Tipo de movimento inválido"},
    {"AL", "Banco, agência ou conta inválidos"},
    {"AM", "Agência do favorecido inválida"},
    {"AN", "Conta corrente do favorecido inválida"},
    {"AO", "Nome do favorecido não informado"},
    {"AQ", "Tipo de moeda inválido"},
    {"AT", "CNPJ/CPF do favorecido inválido"},
    {"AU", "Endereço do favorecido não informado"},
    {"AX", "CEP do favorecido inválido"},
    {"AY", "Alteração inválida; Banco anterior Bradesco"},
    {"AZ", "Código de Banco do favorecido inválido"},
    {"BD", "Pagamento agendado"},
    {"BE", "Hora de gravação inválida"},
    {"BF", "Identificação da empresa no Banco, inválida"},
    {"BG", "CNPJ/CPF do pagador inválido"},
    {"BH", "Tipo de inscrição do cliente favorecido inválido"},
    {"BI", "Data de vencimento inválida ou não preenchida"},
    {"BJ", "Data de emissão do documento inválida"},
    {"BK", "Tipo de inscrição do cliente favorecido não permitido"},
    {"BL", "Data limite para desconto inválida"},
    {"BM", "Data para efetivação do pagamento inválida"},
    {"BN", "Data para efetivação anterior a do processamento"},
    {"BO", "Cliente não cadastrado"},
    {"BP", "Identificação de Título Bradesco divergente da original"},
    {"BQ", "Data do documento posterior ao vencimento"},
    {"BT", "Desautorização efetuada"},
    {"BU", "Alteração efetuada"},
    {"BV", "Exclusão efetuada"},
    {"BW", "Pagamento efetuado"},
    {"FA", "Código de origem inválido"},
    {"FB", "Data de gravação do arquivo inválida"},
    {"FC", "Tipo de documento inválido"},
    {"FE", "Número de pagamento inválido"},
    {"FF", "Valor do desconto sem data limite"},
    {"FG", "Data limite para desconto posterior ao vencimento"},
    {"FH", "Falta número e/ou série do documento"},
    {"FI", "Exclusão de agendamento não disponível"},
    {"FJ", "Soma dos valores não confere"},
    {"FK", "Falta valor de pagamento"},
    {"FL", "Modalidade de pagamento inválida para o contrato"},
    {"FM", "Código de movimento inválido"},
    {"FN", "Tentativa de inclusão de registro existente"},
    {"FO", "Tentativa de alteração para registro inexistente"},
    {"FP", "Tentativa de efetivação de agendamento não disponível"},
    {"FQ", "Tentativa de desautorização de agendamento não disponível"},
    {"FR", "Autorização de agendamento sem data de efetivação e sem data de vencimento"},
    {"FS", "Título em agendamento; Pedido de confirmação"},
    {"FT", "Tipo de inscrição do cliente pagador inválido"},
    {"FU", "Contrato inexistente ou inativo"},
    {"FV", "Cliente com convênio cancelado"},
    {"FW", "Valor autorizado inferior ao original"},
    {"FX", "Está faltando registro header"},
    {"FZ", "Valor autorizado não confere para pagamento em atraso"},
    {"F0", "Agendamento em atraso; não permitido pelo convênio"},
    {"F1", "Tentativa de Agendamento com Desc. Fora do Prazo"},
    {"F3", "Tentativa de alteração inválida; confirmação de débito já efetuada"},
    {"F4", "Falta registro trailler"},
    {"F5", "Valor do trailler não confere"},
    {"F6", "Quantidade de registros do trailler não confere"},
    {"F7", "Tentativa de alteração inválida; pagamento já enviado ao Bradesco Instantâneo"},
    {"F8", "Pagamento enviado após o horário estipulado"},
    {"F9", "Tentativa de inclusão de registro existente em histórico"},
    {"GA", "Tipo de DOC/TED inválido"},
    {"GB", "Número do DOC/TED inválido"},
    {"GC", "Finalidade do DOC/TED inválida ou inexistente"},
    {"GD", "Conta corrente do favorecido encerrada"},
    {"GE", "Conta corrente do favorecido não recadastrada"},
    {"GF", "Inclusão de pagamento via modalidade 30 não permitida"},
    {"GG", "Campo livre do código de barras (linha digitável) inválido"},
    {"GH", "Dígito verificador do código de barras inválido"},
    {"GI", "Código da moeda da linha digitável inválido"},
    {"GJ", "Conta poupança do favorecido inválida"},
    {"GK", "Conta poupança do favorecido não recadastrada"},
    {"GL", "Conta poupança do favorecido não encontrada"},
    {"GM", "Pagamento 3 (três) dias após o vencimento"},
    {"GN", "Conta complementar inválida"},
    {"GO", "Inclusão de DOC/TED para Banco 237 não permitido"},
    {"GP", "CNPJ/CPF do favorecido divergente do cadastro do Banco"},
    {"GQ", "Tipo de DOC/TED não permitido via sistema eletrônico"},
    {"GR", "Alteração inválida; pagamento já enviado a agência pagadora"},
    {"GS", "Limite de pagamento excedido. Fale com o Gerente da sua agência"},
    {"GT", "Limite vencido/vencer em 30 dias"},
    {"GU", "Pagamento agendado por aumento de limite ou redução no total autorizado"},
    {"GV", "Cheque OP estornado a pedido"},
    {"GW", "Conta corrente ou conta poupança com razão não permitido para efetivação de crédito"},
    {"GX", "Cheque OP com data limite vencida"},
    {"GY", "Conta poupança do favorecido encerrada"},
    {"HA", "Agendado, débito sob consulta de saldo"},
    {"HB", "Pagamento não efetuado, saldo insuficiente"},
    {"HC", "Pagamento não efetuado, além de saldo insuficiente, conta com cadastro no DVL"},
    {"HD", "Pagamento não efetuado, além de saldo insuficiente, conta bloqueada"},
    {"HE", "Pagamento fora do prazo de operação no Banco"},
    {"HF", "Processado e debitado"},
    {"HG", "Processado e não debitado por saldo insuficiente"},
    {"JA", "Código de lançamento inválido"},
    {"JB", "DOC/TED devolvido e estornado"},
    {"JC", "Modalidade alterada de 07/CIP, para 08/STR"},
    {"JD", "Modalidade alterada de 07/CIP, para 03/DOC COMPE"},
    {"JE", "Modalidade alterada de 08/STR para 07/CIP"},
    {"JF", "Modalidade alterada de 08/STR para 03/COMPE"},
    {"JG", "Alteração de Modalidade Via Arquivo não Permitida"},
    {"JH", "Horário de Consulta de Saldo após Encerramento Rotina"},
    {"JI", "Modalidade alterada de 01/Crédito em conta para 05/Crédito em conta real time"},
    {"JJ", "Horário de agendamento Inválido"},
    {"JK", "Tipo de conta – modalidade DOC/TED - inválido"},
    {"JL", "Pagamento Agendado/Descontado"},
    {"JM", "Pagamento Antecipado/Descontado, Alteração não Permitida"},
    {"JN", "Modalidade Alter. de 05/Crédito em Conta Real Time Para 01/Crédito em Conta"},
    {"JO", "Pagamento Antecipado/Descontado, Alteração não Permitida"},
    {"JP", "Pagamento com Limite TED Excedido. Fale com o Gerente da sua agência para Autorização."},
    {"KO", "Autorização para débito em conta"},
    {"KP", "Cliente pagador não cadastrado do PAGFOR"},
    {"KQ", "Modalidade inválida para pagador em teste"},
    {"KR", "Banco destinatário não operante nesta data"},
    {"KS", "Modalidade alterada de DOC. Para TED"},
    {"KT", "Dt. Efetivação alterada p/ próximo MOVTO. ** TRAG"},
    {"KV", "CPF/CNPJ do investidor inválido ou inexistente"},
    {"KW", "Tipo Inscrição Investidor Inválido ou inexistente"},
    {"KX", "Nome do Investidor Inexistente"},
    {"KZ", "Código do Investidor Inexistente"},
    {"LA", "Agendado. Sob Lista de Débito"},
    {"LB", "Pagamento não autorizado sob Lista de Débito"},
    {"LC", "Lista com mais de uma modalidade"},
    {"LD", "Lista com mais de uma data de Pagamento"},
    {"LE", "Número de Lista Duplicado"},
    {"LF", "Lista de Débito vencida e não autorizada"},
    {"LG", "Conta Salário não permitida para este convênio"},
    {"LH", "Código de Lançamento inválido para Conta Salário"},
    {"LI", "Finalidade de DOC/TED inválido para Salário"},
    {"LJ", "Conta Salário obrigatória para este Código de Lançamento"},
    {"LL", "Nome do Favorecido Inconsistente"},
    {"LM", "Número de Lista de Débito Inválido"},
    {"MA", "Tipo Conta inválida para finalidade"},
    {"MB", "Conta Crédito Investimento inválida/inexistente"},
    {"MC", "Conta Débito Investimento inválida/inexistente"},
    {"MD", "Titularidade diferente para tipo de conta"},
    {"TR", "Ag/Conta do favorecido alteradas por Transferência de agência"},
    };
    return tabela;
}

const QList<CodigoOcorrencia>& OcorrenciasRelatorio()
{
    static const QList<CodigoOcorrencia> tabela{
    {"00", "Lançamento Efetuado"},
    {"01", "Lançamento Não Efetuado"},
    {"02", "Lançamento Cancelado pelo Conveniado"},
    {"AA", "Controle Inválido"},
    {"AB", "Tipo de Operação Inválido"},
    {"AC", "Tipo de Serviço Inválido"},
    {"AD", "Forma de Lançamento Inválida"},
    {"AE", "Tipo/Número de Inscrição Inválido"},
    {"AG", "Conta corrente do conveniado (nº. da Agência/n.º da Conta/DV) inválida."},
    {"AH", "Número Seqüencial do Registro no Lote Inválido"},
    {"AI", "Código de Segmento de Detalhe Inválido"},
    {"AJ", "Tipo de Movimento Inválido"},
    {"AL", "Código do Banco do Favorecido ou Depositário Inválido"},
    {"AM", "Agência Mantenedora da Conta Corrente do Favorecido Inválida"},
    {"AN", "Conta Corrente/DV do Favorecido Inválido"},
    {"AO", "Nome do Favorecido não Informado"},
    {"AP", "Data Lançamento Inválida"},
    {"AQ", "Tipo/Quantidade da Moeda Inválido"},
    {"AR", "Valor do Lançamento Inválido"},
    {"AS", "Aviso ao Favorecido - Identificação Inválida (Informativo)"},
    {"AT", "Tipo/Nº de Inscrição do Favorecido no Segmento \"B\" Inválido"},
    {"BC", "Nosso Número Inválido"},
    {"BD", "Confirmação de Agendamento de Compromisso"},
    {"CA", "Código de barras - código do banco inválido"},
    {"CB", "Código de barras - código da moeda inválido"},
    {"CC", "Código de barras - dígito verificador geral inválido"},
    {"CD", "Código de barras - valor do título inválido"},
    {"CE", "Código de barras - campo livre inválido"},
    {"CF", "Valor do documento informado no Segmento \"B\" inválido"},
    {"CG", "Valor do Abatimento informado no Segmento \"B\" inválido"},
    {"CH", "Valor do Desconto informado no Segmento \"B\" inválido"},
    {"CI", "Valor da Mora informada no Segmento \"B\" inválida"},
    {"CJ", "Valor da Multa informada no Segmento \"B\" inválida"},
    {"HA", "Lote Não Aceito"},
    {"HB", "Inscrição da Empresa Inválida para o Contrato"},
    {"HC", "Convênio com a Empresa Inexistente/Inválido para o Contrato"},
    {"HE", "Tipo de Serviço Inválido para o Contrato"},
    {"TA", "Lote não Aceito - Totais do Lote com Diferença"},
    {"XA", "Tipo de lançamento = 50 (GPS)  e tipo de serviço diferente de 20."},
    {"XB", "Tipo de lançamento = 50 (GPS) e número de inscrição do contribuinte igual a zeros "},
    {"XC", "Código do pagamento ou competência ou nº de inscrição no INSS inválido"},
    {"XD", "Banco da conta corrente do favorecido diferente de zeros"},
    {"XE", "Agência, dígito agência, nº da conta, dígito conta ou dígito agência-conta não numérico ou diferente de zero."},
    {"XF", "Cód. Pagto. ou compet. não numérico ou = zeros. Tipo tributo diferente de GPS"},
    };
    return tabela;
}

QString DescricaoOcorrencia(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return {};
    bool achou = false;
    const QString texto = procurar(OcorrenciasCnab240(), c, &achou);
    return achou ? texto : c;
}

QString MensagemPagFor(const QString& codigo)
{
    bool achou = false;
    return procurar(MensagensPagFor(), codigo, &achou);
}

QString TextoOcorrencia(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    bool achou = false;
    const QString texto = procurar(OcorrenciasRelatorio(), codigo, &achou);
    return achou ? texto : QStringLiteral("Ocorrencia não cadastrada.");
}

}  // namespace kv::finance::bankfiles
