/*
 * Collects a supplier, a period and an issue date, and runs FixedExpenseRun with them, showing its
 * progress as titles are generated. The supplier is typed as a reduced code or picked in a search,
 * and either way it is turned into a key held in fornecedor_, where 0 stands for a blank field.
 * Typing drops the key and leaving the field resolves it again, so the run uses the key and not
 * the text. The run works on the UI thread and pumps events from its progress callback, which is
 * why the buttons are disabled around it.
 */
#include "finance/recurring/forms/TFRMGeraDespFix.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FieldLookups.h"
#include "db/DatabaseError.h"
#include "finance/recurring/FixedExpenseRun.h"
#include "finance/recurring/forms/DateEdits.h"
#include "platform/MessageService.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv::finance::recurring {

namespace {

// The text is given as eight bare digits and the mask supplies the slashes: 5 March 2024 goes in
// as 05032024 and shows as 05/03/2024.
QLineEdit* dataDoPeriodo(QWidget* pai, const char* nome, const QDate& hoje)
{
    auto* e = ui::namedWidget<QLineEdit>(pai, nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    e->setText(hoje.toString(QStringLiteral("ddMMyyyy")));
    return e;
}

}  // namespace

TFRMGeraDespFix::TFRMGeraDespFix(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMGeraDespFix"));
    setWindowTitle(QStringLiteral("Gera Despesas Fixas"));
    // Read once, so the three date fields start on the same server day.
    const QDate hoje = dataDoServidor();
    auto* raiz = new QVBoxLayout(this);
    auto* grupoFornecedor = new QGroupBox(QStringLiteral("Selecione o fornecedor ou em branco para todos"), this);
    raiz->addWidget(grupoFornecedor);
    auto* f = new QHBoxLayout(grupoFornecedor);
    edtFornecedor = ui::namedWidget<QLineEdit>(grupoFornecedor, "edtFornecedor");
    edtFornecedor->setMaxLength(5);
    edtFornecedor->setMaximumWidth(80);
    edtFornecedor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtFornecedor));
    lbFornecedor = ui::namedWidget<QLabel>(grupoFornecedor, "lbFornecedor");
    f->addWidget(edtFornecedor);
    f->addWidget(lbFornecedor, 1);
    QAction* busca = ui::adicionarPesquisa(edtFornecedor, QStringLiteral("SpFornecedor"),
                                           [this] { pesquisarFornecedor(); });
    busca->setToolTip(QStringLiteral("Busca fornecedor"));

    auto* periodo = new QGroupBox(QStringLiteral("Selecione o periodo"), this);
    raiz->addWidget(periodo);
    auto* p = new QGridLayout(periodo);
    maDataInicial = dataDoPeriodo(periodo, "maDataInicial", hoje);
    maDataFinal = dataDoPeriodo(periodo, "maDataFinal", hoje);
    p->addWidget(new QLabel(QStringLiteral("Data Inicial"), periodo), 0, 0);
    p->addWidget(maDataInicial, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("Data Final"), periodo), 0, 2);
    p->addWidget(maDataFinal, 0, 3);
    p->setColumnStretch(4, 1);

    auto* painel = new QGridLayout;
    raiz->addLayout(painel);
    maDataEmissao = dataDoPeriodo(this, "maDataEmissao", hoje);
    painel->addWidget(new QLabel(QStringLiteral("Data de emissão"), this), 0, 0);
    painel->addWidget(maDataEmissao, 0, 1);
    pbProgresso = ui::namedWidget<QProgressBar>(this, "pbProgresso");
    pbProgresso->setValue(0);
    painel->addWidget(pbProgresso, 1, 0, 1, 3);
    lbDescricao = ui::namedWidget<QLabel>(this, "lbDescricao");
    painel->addWidget(lbDescricao, 2, 0, 1, 3);
    lbTotal = ui::namedWidget<QLabel>(this, "lbTotal");
    lbTotal->setText(QStringLiteral("Total de titulos gerados: 0"));
    painel->addWidget(lbTotal, 3, 0, 1, 3);
    painel->setColumnStretch(2, 1);

    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnGerar = ui::namedButton(this, "BtnGerar", QStringLiteral("&Gerar"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnGerar);
    rodape->addWidget(BtnSair);
    ui::enterAvancaCampo(this, {BtnGerar, BtnSair});
    connect(BtnGerar, &QPushButton::clicked, this, &TFRMGeraDespFix::BtnGerarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // textEdited fires for typing but not for setText. That lets pesquisarFornecedor write the
    // code into the field without losing the key it has just set.
    connect(edtFornecedor, &QLineEdit::textEdited, this, [this] {
        fornecedor_ = 0;
        lbFornecedor->clear();
    });
    edtFornecedor->installEventFilter(this);
}

// The name decides whether a key is accepted: if no name comes back, fornecedor_ falls to 0, the
// same state as a blank field. Callers therefore need no test of their own.
void TFRMGeraDespFix::mostrarFornecedor(int codigo)
{
    fornecedor_ = codigo;
    lbFornecedor->setText(codigo > 0 ? PegarCampoPorChave(QStringLiteral("FORNECEDORES"), QStringLiteral("CFCODIGO"),
                                                          QStringLiteral("FO_RAZAO"), codigo,
                                                          configuracaoEmpresa().EM_FORNECEDORCOD)
                                     : QString());
    if (lbFornecedor->text().isEmpty())
        fornecedor_ = 0;
}

bool TFRMGeraDespFix::edtFornecedorExit()
{
    if (edtFornecedor->text().trimmed().isEmpty()) {
        mostrarFornecedor(0);
        return true;
    }
    // Typing resets the key, so a positive one still belongs to the text shown and the lookup can
    // be skipped.
    if (fornecedor_ > 0)
        return true;
    try {
        QString chave;
        ui::PegarCodigoFornecedorPorReduzido(edtFornecedor->text().trimmed(), QString(), chave);
        // Both an empty key and "0" count as not found. The focus goes back to the field so that
        // the code can be corrected.
        if (chave.trimmed().isEmpty() || chave.trimmed() == QStringLiteral("0")) {
            mostrarFornecedor(0);
            MessageService::information(configuracaoEmpresa().caption, QStringLiteral("Fornecedor não encontrado!"));
            edtFornecedor->setFocus();
            return false;
        }
        mostrarFornecedor(chave.toInt());
    } catch (const db::DatabaseError& e) {
        mostrarFornecedor(0);
        MessageService::error(configuracaoEmpresa().caption, e.message());
        return false;
    }
    return true;
}

// A cancelled search leaves registro empty, which converts to 0, and the supplier already shown
// stays.
void TFRMGeraDespFix::pesquisarFornecedor()
{
    QString codigo;
    QString registro;
    ui::PesquisaFornecedor(QStringLiteral("TfrmCadFornecedor"), codigo, registro);
    if (registro.toInt() <= 0)
        return;
    mostrarFornecedor(registro.toInt());
    // The search's own code is not used: the reduced code is read back from the supplier's record
    // by its key.
    edtFornecedor->setText(PegarCampoPorChave(QStringLiteral("FORNECEDORES"), QStringLiteral("CFCODIGO"),
                                              QStringLiteral("FO_REDUZIDO"), registro.toInt()));
}

void TFRMGeraDespFix::BtnGerarClick()
{
    // The progress callback pumps events, so without this a second click could start a nested run,
    // or the window could be closed in the middle of one.
    BtnGerar->setEnabled(false);
    BtnSair->setEnabled(false);
    try {
        pbProgresso->setValue(0);
        int passo = 0;
        // displayText keeps the slashes and shows unfilled positions as underscores, so the run
        // receives the dates as they appear on screen.
        FixedExpenseRun::gerar({maDataInicial->displayText(), maDataFinal->displayText(),
                                maDataEmissao->displayText(), fornecedor_},
                               [this, &passo](const QString& descricao, int gerados) {
                                   lbDescricao->setText(descricao);
                                   lbTotal->setText(QStringLiteral("Total de titulos gerados: ") +
                                                    QString::number(gerados));
                                   // The maximum is raised before the value because QProgressBar
                                   // ignores a value outside its range. With Qt's default maximum
                                   // of 100, step 40 fills 40% and step 101 lifts the maximum to
                                   // 101, so the bar stays full.
                                   pbProgresso->setMaximum(std::max(pbProgresso->maximum(), ++passo));
                                   pbProgresso->setValue(passo);
                                   // Lets the labels and the bar repaint while gerar still holds
                                   // the UI thread.
                                   QCoreApplication::processEvents();
                               });
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KvMarlo"), e.message());
    }
    // Reached after a finished run and after a database error alike. lbTotal is left alone, so the
    // last count stays readable.
    pbProgresso->setValue(0);
    lbDescricao->clear();
    BtnGerar->setEnabled(true);
    BtnSair->setEnabled(true);
}

// The result of the supplier check is dropped and the event passes on, so the field still handles
// its own loss of focus.
bool TFRMGeraDespFix::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtFornecedor && event->type() == QEvent::FocusOut)
        edtFornecedorExit();
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::recurring
