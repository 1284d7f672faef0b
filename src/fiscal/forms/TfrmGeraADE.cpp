/*
 * Collects a list of companies, a period, a folder and a file name, and passes them to the IN86
 * generator, which runs on the window's own thread. Companies enter the list as text beginning
 * with a four-digit code, and that code is cut out again when the run starts. While the generator
 * works, its progress callback processes pending events, so that Cancelar and the close button can
 * set a flag the generator reads through a second callback. Closing during a run is put off until
 * the run has returned, since both callbacks use the window.
 */
#include "fiscal/forms/TfrmGeraADE.h"

#include "common/ConfiguracaoGlobal.h"
#include "fiscal/EmpresasFiscais.h"
#include "fiscal/GeracaoIn86.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/WriteRightsGate.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::fiscal {

namespace {

// The mask admits digits only and supplies the slashes itself, so an untouched field reads as
// "//", which lerDataIn86 turns into an invalid date.
QLineEdit* campoData(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(110);
    return e;
}

// A date that does not exist, such as 31/02, comes back invalid just like an incomplete one.
QDate lerDataIn86(const QLineEdit* e)
{
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TfrmGeraADE::TfrmGeraADE(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGeraADE"));
    setWindowTitle(QStringLiteral("Receita - IN86/2001"));

    auto* empresa = new QGroupBox(QStringLiteral("Empresa"), this);
    edtEmpresa = new QLineEdit(empresa);
    edtEmpresa->setObjectName(QStringLiteral("edtEmpresa"));
    edtEmpresa->setMaxLength(4);
    edtEmpresa->setMaximumWidth(60);
    // Accepts zero to four digits. The empty text is valid too, so the field can be cleared and
    // left.
    edtEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edtEmpresa));
    btnPesquisa = new QToolButton(empresa);
    btnPesquisa->setObjectName(QStringLiteral("btnPesquisa"));
    btnPesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnPesquisa->setToolTip(QStringLiteral("Pesquisar"));
    edtRazao = new QLineEdit(empresa);
    edtRazao->setObjectName(QStringLiteral("edtRazao"));
    edtRazao->setReadOnly(true);
    btnTodas = new QPushButton(QStringLiteral("++"), empresa);
    btnTodas->setObjectName(QStringLiteral("btnTodas"));
    btnAdicionar = new QPushButton(QStringLiteral("+"), empresa);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    btnRemover = new QPushButton(QStringLiteral("-"), empresa);
    btnRemover->setObjectName(QStringLiteral("btnRemover"));
    for (QPushButton* b : {btnTodas, btnAdicionar, btnRemover})
        b->setMaximumWidth(36);
    lstEmpresas = new QListWidget(empresa);
    lstEmpresas->setObjectName(QStringLiteral("lstEmpresas"));
    // Several companies can be selected at once, and btnRemoverClick removes them together.
    lstEmpresas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* linhaEmpresa = new QHBoxLayout;
    linhaEmpresa->addWidget(edtEmpresa);
    linhaEmpresa->addWidget(btnPesquisa);
    linhaEmpresa->addWidget(edtRazao, 1);
    linhaEmpresa->addWidget(btnTodas);
    linhaEmpresa->addWidget(btnAdicionar);
    linhaEmpresa->addWidget(btnRemover);
    auto* colunaEmpresa = new QVBoxLayout(empresa);
    colunaEmpresa->addLayout(linhaEmpresa);
    colunaEmpresa->addWidget(lstEmpresas);

    auto* tipo = new QGroupBox(QStringLiteral("Tipo da Nota Mercantil"), this);
    chk421 = new QCheckBox(QStringLiteral("4.2.1"), tipo);
    chk421->setObjectName(QStringLiteral("chk421"));
    chk421->setChecked(true);
    (new QVBoxLayout(tipo))->addWidget(chk421);

    auto* periodo = new QGroupBox(QStringLiteral("Período:"), this);
    edtDataInicial = campoData(periodo, "edtDataInicial");
    edtDataFinal = campoData(periodo, "edtDataFinal");
    auto* datas = new QFormLayout(periodo);
    datas->addRow(QStringLiteral("Data Inicial"), edtDataInicial);
    datas->addRow(QStringLiteral("Data Final"), edtDataFinal);

    auto* meio = new QHBoxLayout;
    meio->addWidget(tipo);
    meio->addWidget(periodo, 1);

    lblProgresso = new QLabel(this);
    lblProgresso->setObjectName(QStringLiteral("lblProgresso"));
    pbProgresso = new QProgressBar(this);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    lblProgresso->hide();
    pbProgresso->hide();

    auto* destino = new QGroupBox(QStringLiteral("Destino"), this);
    edtPasta = new QLineEdit(destino);
    edtPasta->setObjectName(QStringLiteral("edtPasta"));
    edtPasta->setText(QDir::toNativeSeparators(QDir::currentPath()));
    btnPasta = new QToolButton(destino);
    btnPasta->setObjectName(QStringLiteral("btnPasta"));
    btnPasta->setText(QStringLiteral("..."));
    edtNome = new QLineEdit(destino);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtNome->setMaxLength(45);
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(edtPasta, 1);
    linhaPasta->addWidget(btnPasta);
    auto* campos = new QFormLayout(destino);
    campos->addRow(QStringLiteral("Pasta"), linhaPasta);
    campos->addRow(QStringLiteral("Nome do Arquivo"), edtNome);

    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Stays disabled until habilitarOk runs, which first happens when the constructor fills in the
    // file name at its end.
    btnOk->setEnabled(false);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setEnabled(false);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnSair);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(empresa, 1);
    coluna->addLayout(meio);
    coluna->addWidget(lblProgresso);
    coluna->addWidget(pbProgresso);
    coluna->addWidget(destino);
    coluna->addLayout(botoes);
    resize(560, 520);

    // textEdited reports only the user's typing, not setText. The zero-filling below therefore
    // does not look the company up again, and code that sets the field has to call
    // edtEmpresaChange itself.
    connect(edtEmpresa, &QLineEdit::textEdited, this, &TfrmGeraADE::edtEmpresaChange);
    // The code is shown zero-filled to four digits once typed.
    connect(edtEmpresa, &QLineEdit::editingFinished, this, [this] {
        // An emptied field is left empty instead of being turned into a code.
        if (!edtEmpresa->text().trimmed().isEmpty())
            edtEmpresa->setText(CodigoDaEmpresa(edtEmpresa->text()));
    });
    connect(btnPesquisa, &QToolButton::clicked, this, &TfrmGeraADE::btnPesquisaClick);
    connect(btnTodas, &QPushButton::clicked, this, &TfrmGeraADE::btnTodasClick);
    connect(btnAdicionar, &QPushButton::clicked, this, &TfrmGeraADE::btnAdicionarClick);
    connect(btnRemover, &QPushButton::clicked, this, &TfrmGeraADE::btnRemoverClick);
    connect(chk421, &QCheckBox::clicked, this, &TfrmGeraADE::chk421Click);
    connect(edtNome, &QLineEdit::textChanged, this, &TfrmGeraADE::habilitarOk);
    connect(btnPasta, &QToolButton::clicked, this, [this] {
        const QString p = QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta"), edtPasta->text());
        if (!p.isEmpty())
            edtPasta->setText(QDir::toNativeSeparators(p));
    });
    connect(btnOk, &QPushButton::clicked, this, &TfrmGeraADE::btnOkClick);
    // "Ok" generates the files: the window's one write.
    ui::declareWriteCommand(*btnOk, ui::WriteKind::Incluir);
    // The click only raises the flag; the run ends when GerarIn86 next asks for it.
    connect(btnCancelar, &QPushButton::clicked, this, [this] { cancelar_ = true; });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);

    if (!configuracaoGlobal().codigo.trimmed().isEmpty())
        edtEmpresa->setText(CodigoDaEmpresa(configuracaoGlobal().codigo));
    // The code was set by setText, so the company's name has to be fetched by this call. With no
    // current company the field is empty and the call returns at once.
    edtEmpresaChange();
    edtDataInicial->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    edtDataFinal->setText(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    // Set last on purpose: the change of text calls habilitarOk, which reads the two dates and so
    // needs them filled in.
    edtNome->setText(QStringLiteral("NotaFiscalIN86"));
}

// Tells two failures apart: an exception means the lookup itself failed and shows its text, while
// an empty result means the company does not exist, which clears the name and returns the focus to
// the code.
void TfrmGeraADE::edtEmpresaChange()
{
    if (edtEmpresa->text().trimmed().isEmpty())
        return;
    std::optional<QString> razao;
    try {
        razao = RazaoDaEmpresa(edtEmpresa->text());
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"), QString::fromUtf8(e.what()));
        return;
    }
    if (razao) {
        edtRazao->setText(*razao);
        return;
    }
    edtRazao->clear();
    MessageService::warning(QStringLiteral("KvMarlo"), QString::fromUtf8("Empresa não cadastrada."));
    edtEmpresa->setFocus();
}

void TfrmGeraADE::btnPesquisaClick()
{
    QString codigo, registro;
    // The search hands its choice back through the two strings; an empty code means nothing was
    // chosen, and the fields stay as they were.
    ui::PesquisaEmpresa(QString(), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    edtEmpresa->setText(CodigoDaEmpresa(codigo));
    edtEmpresaChange();
    // This only informs the user: the fields are already filled. The company is kept out of the
    // list by btnAdicionarClick, which makes the same test again.
    if (!UsuarioPodeUsarEmpresa(codigo))
        MessageService::error(QStringLiteral("KvMarlo"),
                              QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!"));
}

void TfrmGeraADE::btnTodasClick()
{
    // The list is emptied first, so companies added one by one are replaced and not repeated. If
    // the query fails, the list stays empty.
    lstEmpresas->clear();
    try {
        lstEmpresas->addItems(EmpresasDoUsuario());
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"), QString::fromUtf8(e.what()));
    }
    edtEmpresa->clear();
    edtRazao->clear();
}

void TfrmGeraADE::btnAdicionarClick()
{
    const QString codigo = CodigoDaEmpresa(edtEmpresa->text());
    // As the search does: a company outside the user's is not added.
    if (!edtEmpresa->text().trimmed().isEmpty() && !UsuarioPodeUsarEmpresa(codigo)) {
        MessageService::error(QStringLiteral("KvMarlo"),
                              QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!"));
        return;
    }
    // The item is the code, a hyphen and the name, as in "0007-Loja". btnOkClick relies on the
    // code being the first four characters. The search for an exact match keeps the same item from
    // being added twice.
    const QString item = codigo + "-" + edtRazao->text();
    if (lstEmpresas->findItems(item, Qt::MatchExactly).isEmpty())
        lstEmpresas->addItem(item);
}

void TfrmGeraADE::btnRemoverClick()
{
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems returns a list of
    // its own, so the loop is not disturbed as the items vanish.
    qDeleteAll(lstEmpresas->selectedItems());
}

void TfrmGeraADE::chk421Click()
{
    edtNome->setText(chk421->isChecked() ? QStringLiteral("IN86421") : QStringLiteral("IN86"));
    // Needed as well as the signal from the name field: if the user had already typed "IN86",
    // unchecking the box leaves the text unchanged, no signal comes, and Ok would stay enabled.
    habilitarOk();
}

// The order of the dates counts only when both are valid: 31/01 to 01/01 disables Ok, and the same
// day twice is allowed. An invalid date does not disable it, because btnOkClick reports that and
// moves the focus to the field.
void TfrmGeraADE::habilitarOk()
{
    const QDate inicio = lerDataIn86(edtDataInicial), fim = lerDataIn86(edtDataFinal);
    btnOk->setEnabled(chk421->isChecked() && !edtNome->text().trimmed().isEmpty() &&
                      !(inicio.isValid() && fim.isValid() && fim < inicio));
}

void TfrmGeraADE::btnOkClick()
{
    // The progress callback processes events during a run, so a second click could arrive here
    // before the first call has returned.
    if (executando_)
        return;
    PedidoIn86 pedido;
    pedido.inicio = lerDataIn86(edtDataInicial);
    pedido.fim = lerDataIn86(edtDataFinal);
    // Checked in screen order, so the focus goes to the first field that is wrong.
    for (QLineEdit* e : {edtDataInicial, edtDataFinal}) {
        if (!lerDataIn86(e).isValid()) {
            MessageService::warning(QStringLiteral("Fiscal"), QString::fromUtf8("Data Inválida."));
            e->setFocus();
            return;
        }
    }
    // With nothing in the list, the company shown in the code field is taken, under the same
    // access test as the + button.
    if (lstEmpresas->count() == 0)
        btnAdicionarClick();
    for (int i = 0; i < lstEmpresas->count(); ++i)
        pedido.empresas << lstEmpresas->item(i)->text().left(4);
    pedido.pasta = edtPasta->text();
    pedido.nomeArquivo = edtNome->text();
    // The maximum goes first because QProgressBar ignores a value above its current maximum.
    // processEvents then repaints the window and delivers clicks, without which Cancelar could not
    // act during the run.
    pedido.progresso = [this](const QString& texto, int linha, int linhas) {
        lblProgresso->setText(texto);
        pbProgresso->setMaximum(linhas);
        pbProgresso->setValue(linha);
        QApplication::processEvents();
    };
    // Reads the member at each call and not a copy of it, so a click made during the run is seen.
    pedido.cancelar = [this] { return cancelar_; };

    // Each run starts without the stop a former one was asked.
    cancelar_ = false;
    executando_ = true;
    btnCancelar->setEnabled(true);
    lblProgresso->clear();
    lblProgresso->show();
    pbProgresso->show();
    ResultadoIn86 r;
    try {
        r = GerarIn86(pedido);
    } catch (const std::exception& e) {
        // The text goes into erro421 because the first message below appends that field.
        r.erro421 = QString::fromUtf8(e.what());
    }
    // Has to be cleared before the close() at the end, which closeEvent would otherwise refuse
    // again.
    executando_ = false;
    btnCancelar->setEnabled(false);
    lblProgresso->hide();
    pbProgresso->hide();
    pbProgresso->setValue(0);
    // The two registers are reported separately, so one run can show both messages. The closing
    // message follows whatever the outcome.
    if (!r.gerou421)
        MessageService::information(QStringLiteral("KvGate"),
                                    QString::fromUtf8("Erro na Geração de Arquivo IN/86 Registro 421.") +
                                        (r.erro421.isEmpty() ? QString() : "\n" + r.erro421));
    if (!r.gerou491)
        MessageService::information(QStringLiteral("KvGate"),
                                    QString::fromUtf8("Erro na Geração de IN/86 Registro 491. Erro[") + r.erro491 + "]");
    MessageService::information(QStringLiteral("Fiscal"), QString::fromUtf8("Fim da Geração de Arquivo."));
    if (fecharAoTerminar_)
        close();
}

void TfrmGeraADE::closeEvent(QCloseEvent* e)
{
    // Closing while a file is written asks the run to stop; the window goes
    // once it has ended.
    if (executando_) {
        cancelar_ = true;
        // Remembers that the user wanted the window gone, which sets this stop apart from
        // Cancelar: after Cancelar the window stays open.
        fecharAoTerminar_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace kv::fiscal
