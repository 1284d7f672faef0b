/*
 * Gathers a period, a set of record families and a destination path, and hands them as one request
 * to the generator of the fiscal text file. Two tables at the top drive the window: one gives the
 * check boxes, the other the progress bars, and each widget is kept in a hash under its family
 * key. The click on Gerar reads the boxes through the first hash, and the generator's progress
 * callback finds its bar through the second. The destination is derived from the two dates, at the
 * start and when the final date is left, and can also be picked by hand.
 */
#include "fiscal/forms/TfrmFiscalTexto.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "fiscal/GeracaoTextoFiscal.h"
#include "fiscal/TGeraArquivo.h"
#include "platform/MessageService.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/RegisterForms.h"
#include "users/forms/EnterMovesFocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::fiscal {

namespace {

struct OpcaoTexto {
    const char* nome;     // the option's caption
    const char* objeto;   // its widget's name
    const char* familia;  // the family it stands for
};
// The last column is the key that btnGerarClick looks up, so a change here must be made there too.
// The order gives the place in the grid of two columns: DIPI, at index 5, lands in row 2, column
// 1, counting from 0.
const OpcaoTexto kOpcoesTexto[] = {
    {"Clientes", "chkClientes", "Clientes"},       {"Mercantil ", "chkMercantil", "Mercantil"},
    {"Fornecedores", "chkFornecedores", "Fornecedores"}, {"Entradas", "chkEntradas", "Entradas"},
    {"Produtos", "chkProdutos", "Produtos"},       {"DIPI", "chkDIPI", "DIPI"},
    {"Conjugada", "chkConjugada", "Conjugada"},    {"Serviços Prestados", "chkServicos", "Servicos"},
};

struct BarraTexto {
    const char* rotulo;
    const char* familia;
};
// These keys are matched against the family name passed to the progress callback and are not those
// of the options: "Fornecedor" here, "Fornecedores" there. The two sets cannot be interchanged.
const BarraTexto kBarrasTexto[] = {
    {"Fornecedor..............................", "Fornecedor"},
    {"Nota de Entrada......................", "Nota de Entrada"},
    {"Clientes....................................", "Clientes"},
    {"Nota de Saída...........................", "Nota de Saida"},
    {"DIPI.......................................", "DIPI"},
    {"Conjugada............................", "Conjugada"},
    {"Serviços Prestados................", "Servicos"},
    {"Produtos..................................", "Produtos"},
};

// Gives an invalid QDate for a field not fully filled in or a day that does not exist, such as
// 31/02; callers test isValid() before using it.
QDate lerDataTexto(const QLineEdit* e)
{
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TfrmFiscalTexto::TfrmFiscalTexto(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFiscalTexto"));
    setWindowTitle(QString::fromUtf8("Integração com Escrita Fiscal"));

    auto* grade = new QGridLayout;
    int n = 0;
    for (const OpcaoTexto& o : kOpcoesTexto) {
        auto* c = new QCheckBox(QString::fromUtf8(o.nome), this);
        c->setObjectName(QString::fromLatin1(o.objeto));
        // A family that cannot be generated yet is shown unchecked and disabled, with the reason
        // as its tooltip. As the user cannot check it, btnGerarClick does not ask for it.
        const bool construida = FamiliaTextoFiscalConstruida(QString::fromLatin1(o.familia));
        c->setChecked(construida);
        c->setEnabled(construida);
        if (!construida)
            c->setToolTip(ui::RegisterForms::notBuiltMessage(QString::fromUtf8(o.nome).trimmed()));
        opcoes_.insert(QString::fromLatin1(o.familia), c);
        grade->addWidget(c, n / 2, n % 2);
        ++n;
    }

    auto* periodo = new QGroupBox(QString::fromUtf8(" Período "), this);
    edtDataInicial = new QLineEdit(periodo);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new QLineEdit(periodo);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    for (QLineEdit* e : {edtDataInicial, edtDataFinal}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(110);
    }
    auto* datas = new QFormLayout(periodo);
    datas->addRow(QStringLiteral("Data Inicial.........."), edtDataInicial);
    datas->addRow(QStringLiteral("Data Final............"), edtDataFinal);

    auto* local = new QGroupBox(QString::fromUtf8(" Localização "), this);
    edtDestino = new QLineEdit(local);
    edtDestino->setObjectName(QStringLiteral("edtDestino"));
    auto* procurar = new QToolButton(local);
    procurar->setObjectName(QStringLiteral("btnDestino"));
    procurar->setText(QStringLiteral("..."));
    auto* linhaDestino = new QHBoxLayout;
    linhaDestino->addWidget(edtDestino, 1);
    linhaDestino->addWidget(procurar);
    auto* campos = new QFormLayout(local);
    campos->addRow(QStringLiteral("Destino do Arquivo Texto....."), linhaDestino);

    auto* progresso = new QFormLayout;
    for (const BarraTexto& b : kBarrasTexto) {
        auto* barra = new QProgressBar(this);
        // Spaces are dropped for the widget name only: "Nota de Entrada" gives pbNotadeEntrada,
        // while the hash keeps the key with its spaces.
        barra->setObjectName("pb" + QString::fromLatin1(b.familia).remove(' '));
        barra->setValue(0);
        barra->setTextVisible(false);
        barras_.insert(QString::fromLatin1(b.familia), barra);
        progresso->addRow(QString::fromUtf8(b.rotulo), barra);
    }

    btnGerar = new QPushButton(QStringLiteral("&Gerar"), this);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("BtnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnGerar);
    botoes->addWidget(btnSair);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(grade);
    coluna->addWidget(periodo);
    coluna->addWidget(local);
    coluna->addLayout(progresso);
    coluna->addLayout(botoes);
    resize(520, 560);

    const QDate hoje = QDate::currentDate();
    // The period starts as the whole current month. daysInMonth gives the last day, so February
    // runs from 01/02 to 28/02, or to 29/02 in a leap year.
    edtDataInicial->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    edtDataFinal->setText(
        QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    // Filling the fields from code does not emit editingFinished, so the first destination is
    // derived by a direct call, once both dates are in place.
    atualizarDestino();

    connect(edtDataFinal, &QLineEdit::editingFinished, this, &TfrmFiscalTexto::edtDataFinalExit);
    connect(procurar, &QToolButton::clicked, this, [this] {
        // The dialog only supplies a path and writes nothing. It returns an empty string when
        // cancelled, and the destination then stays as it was.
        const QString f = QFileDialog::getSaveFileName(this, QString(), edtDestino->text(), QStringLiteral("*.TXT"));
        if (!f.isEmpty())
            edtDestino->setText(QDir::toNativeSeparators(f));
    });
    connect(btnGerar, &QPushButton::clicked, this, &TfrmFiscalTexto::btnGerarClick);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    users::EnterMovesFocus::install(*this);
}

// With either date invalid the destination keeps its current text. Otherwise it is replaced,
// including a path that was typed or picked by hand.
void TfrmFiscalTexto::atualizarDestino()
{
    const QDate inicio = lerDataTexto(edtDataInicial), fim = lerDataTexto(edtDataFinal);
    if (inicio.isValid() && fim.isValid())
        edtDestino->setText(QDir::toNativeSeparators(DestinoTextoFiscal(configuracaoGlobal().dados, inicio, fim)));
}

void TfrmFiscalTexto::edtDataFinalExit()
{
    if (ui::IgnorarValidacao(edtDataFinal))
        return;
    const QDate inicio = lerDataTexto(edtDataInicial), fim = lerDataTexto(edtDataFinal);
    // A period such as 15/01 to 10/02 (month 1 against 2) gets a message and leaves the
    // destination unchanged. When a date is invalid this test is passed over, and atualizarDestino
    // then does nothing.
    if (inicio.isValid() && fim.isValid() && inicio.month() != fim.month()) {
        MessageService::information(PegarNomeModulo(), QString::fromUtf8("Mês inicial diferente do mês final..."));
        return;
    }
    atualizarDestino();
}

void TfrmFiscalTexto::btnGerarClick()
{
    PedidoTextoFiscal p;
    p.inicio = lerDataTexto(edtDataInicial);
    p.fim = lerDataTexto(edtDataFinal);
    // The dates are checked before anything else is gathered, so the generator receives only valid
    // ones.
    if (!p.inicio.isValid() || !p.fim.isValid()) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Data Inválida."));
        return;
    }
    // value() gives a null pointer for a key that is not in the hash, so an unknown family counts
    // as not checked.
    auto marcada = [this](const char* familia) {
        QCheckBox* c = opcoes_.value(QString::fromLatin1(familia));
        return c && c->isChecked();
    };
    p.clientes = marcada("Clientes");
    p.fornecedores = marcada("Fornecedores");
    p.produtos = marcada("Produtos");
    p.mercantil = marcada("Mercantil");
    p.entradas = marcada("Entradas");
    p.dipi = marcada("DIPI");
    p.conjugada = marcada("Conjugada");
    p.servicos = marcada("Servicos");
    p.destino = edtDestino->text();
    p.empresa = configuracaoGlobal().codigo;
    p.empresaClientes = EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD);
    p.empresaFornecedores = EmpresaDoRegistro(configuracaoEmpresa().EM_FORNECEDORCOD);
    p.progresso = [this](const QString& familia, int linha, int linhas) {
        if (QProgressBar* b = barras_.value(familia)) {
            b->setMaximum(linhas);
            b->setValue(linha);
        }
    };
    // ErroCampoArquivo is a std::runtime_error, so its handler has to stand before the one for
    // std::exception. It shows the QString the error carries, with no conversion from bytes.
    try {
        GerarTextoFiscal(p);
        MessageService::information(PegarNomeModulo(), QStringLiteral("Arquivo Gerado com Sucesso."));
    } catch (const ErroTextoFiscal& e) {
        MessageService::error(PegarNomeModulo(), e.mensagem());
    } catch (const ErroCampoArquivo& e) {
        MessageService::error(PegarNomeModulo(), e.mensagem());
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
    }
    // Reached after success and after failure alike, so the next run starts with empty bars.
    for (QProgressBar* b : barras_)
        b->setValue(0);
}

}  // namespace kv::fiscal
