#pragma once

#include <QString>

namespace kv {

class Registry;

// Registry keys of the workstation settings, below HKEY_CURRENT_USER.
namespace regkey {
inline const QString globalEmpresa = QStringLiteral("Software\\Korvane\\Global\\Empresa");
inline const QString globalAcesso = QStringLiteral("Software\\Korvane\\Global\\Acesso");
inline const QString globalConfiguracoes = QStringLiteral("Software\\Korvane\\Global\\Configuracoes");
inline const QString fiscalEmpresa = QStringLiteral("Software\\Korvane\\Fiscal\\Empresa");
inline const QString contabilEmpresa = QStringLiteral("Software\\Korvane\\Contabil\\Empresa");
inline const QString ativoEmpresa = QStringLiteral("Software\\Korvane\\Ativo\\Empresa");
inline const QString contabilConfiguracoes = QStringLiteral("Software\\Korvane\\Contabil\\Configuracoes");
}  // namespace regkey

// The workstation settings of every module of the suite, one member per
// registry value (named after it in the comment). All are texts unless typed
// otherwise. The fiscal, accounting and fixed-assets settings belong to other
// modules of the suite and are only carried here.
struct ConfiguracaoGlobal {
    // Global\Empresa: the workstation's company.
    QString codigo;                  // Codigo (Codigo Estoque in the ECF program): CECODEMP
    QString divisao;                 // Divisao: "1" after every start
    QString nome;                    // Nome
    QString nomeDaEmpresa;           // Nome da Empresa
    QString endereco;                // Endereco
    QString numero;                  // Numero
    QString complemento;             // Complemento
    QString municipio;               // Municipio
    QString uf;                      // UF
    QString email;                   // E-Mail
    QString cnpj;                    // CNPJ
    QString inscEstadual;            // Insc. Estadual
    QString inscMunicipal;           // Insc.Municipal
    QString ccm;                     // CCM
    QString nomeTitular;             // Nome Titular
    QString nomeRgTitular;           // Nome RG Titular
    QString nomeCpfTitular;          // Nome CPF Titular
    QString arqFornecedorUnico;      // Arq. Fornecedor Unico
    QString noJunta;                 // No. Junta
    QString dataJunta;               // Data Junta
    QString contabilidadeDaKorvane;  // Contabilidade da Korvane

    // Global\Acesso: folders, server and mail.
    QString aplicacao;       // Aplicacao: program folder, with its trailing separator
    QString dados;           // Dados: data folder
    QString backup;          // Backup
    int mesAno = 0;          // Mes Ano (MesAnoKvFolha in payroll): month * 10000 + year
    QString estacao;         // Estacao
    QString integracao;      // Integracao
    QString smtp;            // SMTP
    QString pop;             // POP
    QString porta;           // PORTA
    QString autenticaEmail;  // AutenticaEmail (registry boolean): "S" or "N"
    QString servidor;        // Servidor: payroll database server
    QString pathServidor;    // Path Servidor: payroll database path

    // Global\Configuracoes.
    QString abortOnError;  // AbortOnError

    // Fiscal\Empresa.
    QString nomeFiscal;                     // Nome Fiscal
    QString crcFiscal;                      // CRC Fiscal
    QString cpfFiscal;                      // CPF Fiscal
    QString rgFiscal;                       // RG Fiscal
    QString simplesPaulista;                // Simples Paulista
    QString simplesFederal;                 // Simples Federal
    QString comercioIndustria;              // Comercio/Industria
    QString maquinaRegistradora;            // Maquina Registradora
    QString cadastraCliente;                // Cadastra Cliente
    QString naturezaDeOperacao;             // Natureza de Operacao
    QString naturezaDeOperacaoMultipla;     // Natureza de Operacao Multipla
    QString tipoDeIpi;                      // Tipo de IPI
    QString regimeDeApuracao;               // Regime de Apuracao
    QString dipiAutomatica;                 // DIPI Automatica
    QString integraFiscalComContabilidade;  // Integra Fiscal Com Contabilidade
    QString impostos;                       // Impostos
    QString integraCPagar;                  // IntegraCPagar
    QString integraFaturamento;             // IntegraFaturamento
    QString integraCReceber;                // IntegraCReceber

    // Contabil\Empresa.
    QString codigoPlanoDeContas;        // Codigo Plano de Contas
    QString codigoHistorico;            // Codigo Historico
    QString centroDeCusto;              // Centro de Custo
    QString relatorioEmIngles;          // Relatorio em Ingles
    QString lalur;                      // Lalur
    QString documentoAutomatico;        // Documento Automatico
    QString planoDeContasPorExercicio;  // Plano de Contas por Exercicio
    QString contaTransitoria;           // Conta Transitoria
    QString contaDeLpa;                 // Conta de LPA
    QString nomeContabil;               // Nome Contabil
    QString crcContabil;                // CRC Contabil
    QString cpfContabil;                // CPF Contabil
    QString rgContabil;                 // RG Contabil
    QString bairro;                     // Bairro
    QString cidade;                     // Cidade
    QString cep;                        // CEP
    QString lancamentoCtbDia;           // Lancamento Ctb Dia
    QString lancamentoCtbHistorico;     // Lancamento Ctb Historico
    QString lancamentoCtbDescricao1;    // Lancamento Ctb Descricao1
    QString lancamentoCtbDescricao2;    // Lancamento Ctb Descricao2
    QString lancamentoCtbDescricao3;    // Lancamento Ctb Descricao3
    QString lancamentoCtbDescricao4;    // Lancamento Ctb Descricao4
    QString lancamentoCtbDescricao5;    // Lancamento Ctb Descricao5
    QString lancamentoCtbContaDeb;      // Lancamento Ctb Conta Deb
    QString lancamentoCtbContaCre;      // Lancamento Ctb Conta Cre
    QString lancamentoCtbDigito;        // Lancamento Ctb Digito
    QString lancamentoCtbValor;         // Lancamento Ctb Valor
    QString lancamentoCtbCustoDeb;      // Lancamento Ctb Custo Deb
    QString lancamentoCtbCustoCre;      // Lancamento Ctb Custo Cre
    QString empresaComFinsLucrativos;   // Empresa com fins lucrativos
    QString mascaraPlanoDeContasSrf;    // Máscara do Plano de Contas do SRF
    QString mascaraPlanoDeContasBacen;  // Máscara do Plano de Contas do BACEN
    QString mascaraCentroDeCusto;       // Máscara do Centro de Custo
    QString orcamento;                  // Orçamento

    // Ativo\Empresa.
    QString integracaoAtivoContabil;          // Integracao Ativo p/ Contabil
    QString recalculaValoresAquisicaoIndice;  // Recalcula Valores de Aquisicao em Indice nas Atualizacoes
    QString calculoComplementoUltimoMesDepreciacao;  // Calculo pelo complemento no ultimo mes de Depreciacao
    QString calculaDepreciacaoMesBaixa;              // Calcula Depreciacao no mes da Baixa
    QString depreciacaoIntegralAquisicaoBaixa;       // Depreciacao integral na Aquisicao ou na Baixa
    QString minimoPermanenteDepreciacaoMeioMes;      // Minimo permanente para Depreciacao de 1/2 mes
    QString depreciacaoProporcionalAquisicaoBaixa;   // Depreciacao proporcional na Aquisicao ou na Baixa
    QString depreciaMediaMes;                        // Deprecia pela media mes
    QString depreciaMediaPeriodo;                    // Deprecia pela media Periodo
    QString depreciaIntegralTransferido;             // Deprecia Integral Transferido
    double depreciaIndiceCofins = 0;                 // Deprecia Indice COFINS (percent)
    double depreciaIndicePis = 0;                    // Deprecia Indice PIS (percent)
    int depreciaMesesAmort = 0;                      // Deprecia Meses Amort
    bool incluiIcms = false;                         // Inclui ICMS ("True"/"False")
    bool incluiPis = false;                          // Inclui PIS
    bool incluiCofins = false;                       // Inclui COFINS

    // Contabil\Configuracoes.
    QString pesquisaPlanoOrdenado;  // Pesquisa Plano Ordenado
    bool livros499Paginas = false;  // Livros 499 Paginas (registry boolean)
    QString verificaEstouro;        // Verifica Estouro
    QString tipoAvi;                // Tipo Avi: animation shown during long work
    QString arquivoAvi;             // Arquivo Avi
    QString planoPadrao;            // Plano Padrão
    QString historicoPadrao;        // Historico Padrão
};

// The settings of this process.
ConfiguracaoGlobal& configuracaoGlobal();

// Loads configuracaoGlobal() from the registry, creating every missing key and
// writing the defaults of the values that have one, so that a fresh workstation
// ends up with a complete set. A stored number that cannot be converted gives
// the value's default.
void LerConfiguracoes(Registry& registry);
void LerConfiguracoes();  // on the process's registry file
// Writes configuracaoGlobal() back to the registry.
void GravarConfiguracoes(Registry& registry);
void GravarConfiguracoes();

// Display name of the running module ("Contabilidade" for KVM02), or the
// application's title for a program that is not one of the suite's modules.
QString PegarNomeModulo();
// Family of the running module: 6 for KVMARLO and KVFOLHA, 7 for the fiscal,
// accounting, fixed-assets, inventory and Ordalo modules, -1 for any other.
// Reports and documents may be e-mailed only from 6 and 7.
int PegarGrupoModulo();

}  // namespace kv
