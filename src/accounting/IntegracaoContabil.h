#pragma once

#include "accounting/BaixasExportadas.h"
#include "accounting/IntegrationPrintout.h"
#include "accounting/IntegrationRun.h"
#include "accounting/IntegrationSettings.h"
#include "accounting/PostagemContabil.h"
#include "common/TEmpresaDados.h"
#include "ui/CompanyChoice.h"

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The accounting integration run: the choices of the window, the state the
// posting routines read and write, the source selections it opens, the order
// of its items and its end. The window shows what the run reports through a
// progress sink and asks the end's questions itself.
namespace kv::accounting {

// What the window hands the run.
struct EscolhasIntegracao {
    QString dataInicial, dataFinal;  // typed dd/mm/yyyy
    QStringList empresas;            // origin company codes, as listed
    QString destino;                 // destination company code
    QString nomeDestino;             // its name as shown (blank when unknown)
    int modo = OnLine;
    QString tipo;  // "Korvane", "Outros" or empty, as the type list shows it
    bool provisaoFornecedor = false, provisaoCliente = false;
    bool baixaFornecedor = true, baixaCliente = true, bancoMov = true, mercantil = false;
    bool imprimirDespesa = false;
    QString identificador;
    QString caminhoDados;  // the accounting data folder (On-Line)
    QString caminhoTexto;  // the text file (text layouts)
};

// Where a run reports its progress: the total and current-item gauges, the
// running item's name, and the point between rows where the window's events
// are processed (repaints, timer ticks).
class ProgressoIntegracao {
public:
    virtual ~ProgressoIntegracao() = default;
    virtual void maximoTotal(int /*maximo*/) {}
    virtual void inicioItem(const QString& /*nome*/, int /*maximo*/) {}
    // One source row done: both gauges advance.
    virtual void avanco() {}
    virtual void processarEventos() {}
};

// The rows a source selection returned, or why it could not be read, with
// the selection they came from.
struct FonteIntegracao {
    bool aberta = true;
    QString erro;
    QList<QSqlRecord> linhas;
    // Each row's values in its columns' order, beside `linhas` (empty for a
    // source read without them).
    QList<QVariantList> valores;
    SelecaoFonte selecao;
    void limpar() { *this = FonteIntegracao(); }
    int quantidade() const { return aberta ? int(linhas.size()) : 0; }
};

// The expense or revenue code rows a run read once, by key.
struct CodigosIntegracao {
    bool aberta = true;
    QString erro;
    QHash<int, QSqlRecord> porRegistro;
    // The code's row; none when the key is not among them.
    std::optional<QSqlRecord> localizar(int registro) const;
};

// The items of a run, in the order the text and worksheet modes run them.
enum class ItemIntegracao {
    ProvisaoFornecedor,
    ProvisaoCliente,
    BaixaFornecedor,
    BaixaCliente,
    MovimentacaoBancaria,
    Mercantil
};
QString NomeItem(ItemIntegracao item);

// What the window does at the end: show the log (or the worksheet), and a
// failure of the run or of the file's save, shown after the clean-up.
struct ResultadoIntegracao {
    bool executada = false;
    bool planilha = false;
    QStringList log;
    QStringList linhasPlanilha;
    QList<FalhaFonte> falhas;
    QString erro;         // a posting routine that failed with an error
    QString erroArquivo;  // the text file that could not be written
    bool arquivoGravado = false;
};

class IntegracaoContabil {
public:
    using Rotina = std::function<void(IntegracaoContabil&)>;

    explicit IntegracaoContabil(ProgressoIntegracao* progresso = nullptr);
    ~IntegracaoContabil();
    IntegracaoContabil(const IntegracaoContabil&) = delete;
    IntegracaoContabil& operator=(const IntegracaoContabil&) = delete;

    // The single-entry flags of the working company's configuration record;
    // without a record they keep their values.
    void LerTipoPartida();

    // The steps before anything is opened: the integration type and its
    // account columns, the destination (On-Line), the run state, the settings
    // read again, the checks of the choices in their order and the data
    // folder (On-Line). The first that fails, with the control that gets the
    // focus; nothing is opened then.
    std::optional<FalhaEscolha> Preparar(const EscolhasIntegracao& escolhas);
    // The openers, the items in their order and the end of the run, which
    // always runs. An error of a posting routine ends the items and is given
    // back, as a text file that could not be written.
    ResultadoIntegracao Executar();
    bool rodando() const { return rodando_; }

    // The routine of an item by its name ("IntegrarBaixaDespesas",
    // "ProvFornecedorSimples" ...) and the openers of the sources built
    // elsewhere ("AbrirProvisaoFornecedor", "AbrirProvisaoCliente",
    // "AbrirNotas"). A missing routine logs its item as not available.
    static QHash<QString, Rotina>& rotinas();
    // The routines this version holds, in place of whatever was set.
    static void restaurarRotinas();
    // The routine that runs an item under the run's mode and flags.
    QString RotinaDoItem(ItemIntegracao item) const;

    // A finding of a posting routine: the line logged and the file held back.
    void RegistrarErro(const QString& linha);
    // An item this version cannot integrate in the run's mode: said in the
    // log and the file held back, so it is never taken as integrated.
    void RegistrarItemIndisponivel(ItemIntegracao item);
    // A line that is no error ("Lançamento OK.").
    void RegistrarLinha(const QString& linha);
    void RegistrarPlanilha(const QStringList& linhas);
    void RegistrarTexto(const QString& registro);
    // Text and worksheet runs: lines of settlements given out, kept in the
    // database once the run has given them (a text file written, the
    // worksheet shown) for a later run to reverse.
    void RegistrarExportadas(const QList<LinhaExportada>& linhas);
    ProgressoIntegracao& progresso() { return *progresso_; }

    // The run's state, as the posting routines read and write it.
    EscolhasIntegracao escolhas;
    int ModoSaida = OnLine;
    QString TipoIntegracao;
    ColunasConta colunas;
    QString SistemaContabil;
    QString PartidaSimplesReceber, PartidaSimplesPagar, PartidaSimplesProvReceber, PartidaSimplesProvPagar;
    bool GerarArquivo = true;
    ConfiguracaoIntegracao configuracao;
    std::unique_ptr<TEmpresaDados> DadosDestino;
    // On-Line: the posting into the accounting tables, held from the first
    // entry to the end of the run and written at the end of each item.
    std::unique_ptr<PostagemContabil> Postagem;
    // Text and worksheet runs: the chart the receivables' checks search (the
    // one the working settings name), with the grade of the destination
    // company's postable accounts, the working company's when none is
    // given. Opened at its first use, given up at the end of the run.
    const PostagemContabil& PlanoDeContas();
    QDate dataInicial, dataFinal;
    QStringList empresas;  // the origin companies, each once
    // The registers of parties of the companies, read as the sources open.
    RegistrosDasPartes registrosDasPartes;
    QString HistoricoTexto, HistoricoTexto2;
    QStringList log, planilha, registrosTexto;
    QList<LinhaExportada> baixasExportadas;

    // Notas holds the sales invoices and whether both invoice selections
    // could be read; NotasCompras the purchases.
    FonteIntegracao BaixasPagar, BaixasReceber, ProvisaoPagar, ProvisaoReceber, Notas, NotasCompras;
    FonteIntegracao MovimentacaoTransfC, MovimentacaoTransfD, MovimentacaoAvulsos;
    CodigosIntegracao Despesas, Receitas;

    // Reads a selection into a source; a failure leaves it closed with the
    // error (the log's header names it).
    static void LerFonte(FonteIntegracao& fonte, const SelecaoFonte& selecao);
    // The expense codes, read once per run by the first source that needs them.
    void LerDespesas();
    void LerReceitas();

    // The failed sources as the log's header lists them, in its order.
    QList<FalhaFonte> FalhasFontes() const;

private:
    void AbrirFontes();
    void AbrirBaixasPagar();
    void AbrirBaixasReceber();
    void AbrirMovimentacaoBancaria();
    void AbrirOutraFonte(const char* nome, FonteIntegracao& fonte, bool marcado);
    void RodarItem(ItemIntegracao item);
    bool ItemPodeRodar(ItemIntegracao item, bool& marcado) const;
    void FecharFontes();

    ProgressoIntegracao padrao_;
    ProgressoIntegracao* progresso_;
    bool rodando_ = false;
    bool preparada_ = false;
    int maximoTotal_ = 0;
    bool despesasLidas_ = false;
    bool receitasLidas_ = false;
    std::unique_ptr<PostagemContabil> plano_;
    bool planoAberto_ = false;
};

// The selections of the bank movements of the period: the transfers' credit
// ('C') and debit ('D') movements and the single movements with a revenue
// or expense code ('A'), of the origin companies; '*' selects all three
// kinds in one, in the same order. `contas`: the integration type's account
// columns, the only ones of the bank account, expense and revenue read;
// none reads both types' columns.
SelecaoFonte SelecaoMovimentacaoBancaria(char tipo, const QStringList& empresas, const QDate& inicial,
                                         const QDate& final_, const ColunasConta* contas = nullptr);

// The origin companies the window adds, as every company picker allows them
// to the logged-in user: one by its typed code ("+"; none when unknown or
// not his), or all of them in code order ("++").
std::optional<ui::EmpresaEscolhida> EmpresaDeOrigem(const QString& codigo);
QList<ui::EmpresaEscolhida> EmpresasDeOrigem();

// The rows of the layout description the window shows for layout 1, 2 or 3
// (index 0, 1, 2): field, format, from, to, width. They describe the records
// as they are written.
struct CampoLayout {
    QString campo, formato;
    int de = 0, ate = 0, tamanho = 0;
};
QList<CampoLayout> DescricaoLayout(int indice);

}  // namespace kv::accounting
