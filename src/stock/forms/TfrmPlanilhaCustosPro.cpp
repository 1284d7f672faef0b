/*
 * Runs the dialog that asks for a company, division, product and period and prints that product's
 * cost sheet. The constructor builds the fields, restores their last values and looks up the names
 * beside the codes; closeEvent writes the same keys back, so the two must stay in step.
 * BitBtnImprimirClick checks the fields, turns them into a filter and a page header, and hands the
 * page stream to the printer box.
 */
#include "stock/forms/TfrmPlanilhaCustosPro.h"
#include "stock/forms/RodapeRelatorio.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/StoredPictures.h"
#include "platform/MessageService.h"
#include "stock/CodigosEstoque.h"
#include "stock/ColunasProduto.h"
#include "stock/forms/MensagemRelatorio.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

// Both the settings section and the window's object name; a new value here would leave the saved
// fields behind under the old section.
const QString kSecaoPlanilha = QStringLiteral("TfrmPlanilhaCustosPro");

}  // namespace

TfrmPlanilhaCustosPro::TfrmPlanilhaCustosPro(QWidget* parent) : QDialog(parent)
{
    setObjectName(kSecaoPlanilha);
    setWindowTitle(QStringLiteral("Planilha de Custos"));
    // Set before the restore below, which already needs it to describe the saved product. It is
    // not read again, so a changed setting does not reach a dialog already open.
    coluna_ = ColunaCodigoProduto(configuracaoEmpresa().campoCodigoCompras);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // A search writes its choice (a cancelled one clears the field).
    const auto pesquisar = [](QLineEdit*& campo, auto&& busca) {
        // campo is the pointer member itself, captured by reference: the edit is only created by
        // the novoCampoCodigo call that receives this lambda, so a copy of the pointer taken now
        // would miss it.
        return [&campo, busca] {
            // r, the search's second result, is dropped. setText does not emit editingFinished, so
            // the lookup tied to that signal waits until the user leaves the field, which gets the
            // focus back.
            QString c, r;
            busca(c, r);
            campo->setText(c.trimmed());
            campo->setFocus();
        };
    };
    empresa = novoCampoCodigo(this, g, 0, QStringLiteral("Empresa"), QStringLiteral("edtCodEmp"), 4,
                              pesquisar(empresa.edit, [](QString& c, QString& r) {
                                  ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), c, r);
                              }));
    divisao = novoCampoCodigo(this, g, 1, QStringLiteral("Divisão"), QStringLiteral("edtCodDivisao"), 10,
                              pesquisar(divisao.edit, [](QString& c, QString& r) {
                                  ui::PesquisaDivisao(QStringLiteral("TfrmCadEmpresa"), c, r);
                              }));
    produto = novoCampoCodigo(this, g, 2, QStringLiteral("Produto"), QStringLiteral("edtCodProduto"), 10,
                              pesquisar(produto.edit, [](QString& c, QString& r) {
                                  ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"),
                                                      configuracaoGlobal().codigo, QString(), r);
                              }));
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 3, 0);
    auto* datas = new QHBoxLayout;
    MaDataI = novoCampoData(this, QStringLiteral("MaDataI"));
    MaDataF = novoCampoData(this, QStringLiteral("MaDataF"));
    datas->addWidget(new QLabel(QStringLiteral("Inicial"), this));
    datas->addWidget(MaDataI);
    datas->addWidget(new QLabel(QStringLiteral("Final"), this));
    datas->addWidget(MaDataF);
    datas->addStretch();
    g->addLayout(datas, 3, 1, 1, 2);
    raiz->addLayout(g);
    raiz->addWidget(new QLabel(QStringLiteral("Mensagem:"), this));
    Mem_Mensagem = new QPlainTextEdit(this);
    Mem_Mensagem->setObjectName(QStringLiteral("Mem_Mensagem"));
    Mem_Mensagem->setMaximumHeight(80);
    raiz->addWidget(Mem_Mensagem);
    const RodapeRelatorio rodape = novoRodapeRelatorio(this, raiz);
    impressora = rodape.impressora;
    BitBtnImprimir = rodape.imprimir;
    BitBtnSair = rodape.sair;

    // The last values of this company; the current company and division 1
    // the first time.
    empresa.edit->setText(lerIniEmpresa(kSecaoPlanilha, QStringLiteral("edtCodEmp"), configuracaoGlobal().codigo));
    divisao.edit->setText(lerIniEmpresa(kSecaoPlanilha, QStringLiteral("edtCodDivisao"), QStringLiteral("1")));
    produto.edit->setText(lerIniEmpresa(kSecaoPlanilha, QStringLiteral("edtCodProduto")));
    MaDataI->setText(lerIniEmpresa(kSecaoPlanilha, QStringLiteral("MaDataI")));
    MaDataF->setText(lerIniEmpresa(kSecaoPlanilha, QStringLiteral("MaDataF")));
    lerMensagemIni(kSecaoPlanilha, Mem_Mensagem);
    // Done by hand because setText does not emit editingFinished and the handlers below are not
    // connected yet; otherwise the restored codes would show no names.
    protegido([this] {
        empresa.nome->setText(NomeEmpresa(empresa.edit->text()));
        divisao.nome->setText(NomeDivisao(configuracaoGlobal().codigo, divisao.edit->text()));
        produto.nome->setText(DescricaoProduto(coluna_, produto.edit->text()));
    });

    connect(empresa.edit, &QLineEdit::editingFinished, this, [this] { protegido([this] { sairEmpresa(empresa); }); });
    connect(divisao.edit, &QLineEdit::editingFinished, this, [this] { protegido([this] { sairDivisao(divisao); }); });
    connect(produto.edit, &QLineEdit::editingFinished, this,
            [this] { protegido([this] { sairProduto(produto, coluna_); }); });
    for (QLineEdit* e : {MaDataI, MaDataF})
        e->installEventFilter(this);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TfrmPlanilhaCustosPro::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::close);
    ui::enterAvancaCampo(this);
}

// Fills an empty date when its field gets the focus: entering both on 17 March gives 1 March as
// the start and 17 March as the end. The event still goes on to QDialog, so normal focus handling
// follows.
bool TfrmPlanilhaCustosPro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == MaDataI || watched == MaDataF)) {
        auto* e = static_cast<QLineEdit*>(watched);
        // text() returns a copy, so removing the slashes leaves the field alone. Only separators
        // and blanks count as empty; a half-typed date such as 12/ is kept.
        if (e->text().remove(QLatin1Char('/')).trimmed().isEmpty()) {
            const QDate hoje = QDate::currentDate();
            mostrarData(e, watched == MaDataI ? QDate(hoje.year(), hoje.month(), 1) : hoje);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPlanilhaCustosPro::closeEvent(QCloseEvent* event)
{
    gravarIniEmpresa(kSecaoPlanilha, QStringLiteral("MaDataI"), MaDataI->text());
    gravarIniEmpresa(kSecaoPlanilha, QStringLiteral("MaDataF"), MaDataF->text());
    gravarIniEmpresa(kSecaoPlanilha, QStringLiteral("edtCodEmp"), empresa.edit->text());
    gravarIniEmpresa(kSecaoPlanilha, QStringLiteral("edtCodDivisao"), divisao.edit->text());
    gravarIniEmpresa(kSecaoPlanilha, QStringLiteral("edtCodProduto"), produto.edit->text());
    gravarMensagemIni(kSecaoPlanilha, Mem_Mensagem);
    QDialog::closeEvent(event);
}

bool TfrmPlanilhaCustosPro::BitBtnImprimirClick()
{
    // The chain stops at the first field that fails, so the user gets one message at a time. A
    // date that cannot be read gets the same message as a blank one.
    if (!exigir(empresa.edit, QStringLiteral("Selecionar uma empresa!")) ||
        !exigir(divisao.edit, QStringLiteral("Selecionar uma divisão!")) ||
        !exigir(produto.edit, QStringLiteral("Selecionar um produto!")) ||
        !exigir(MaDataI, QStringLiteral("Data Inicial em branco!"), !dataDigitada(MaDataI).isValid()) ||
        !exigir(MaDataF, QStringLiteral("Data Final em branco!"), !dataDigitada(MaDataF).isValid()))
        return false;
    // Declared outside the guarded block because the message and the printing run after it.
    // Leaving the block early for lack of lines is no failure, so feito alone could not tell that
    // case and vazio is needed.
    std::shared_ptr<ui::ReportStream> paginas;
    bool vazio = false;
    const bool feito = protegido([&] {
        FiltroPlanilhaCustos f;
        f.empresa = empresa.edit->text().trimmed();
        // toInt gives 0 for text that is not a number, so such a division is searched as 0.
        f.divisao = divisao.edit->text().trimmed().toInt();
        f.produto = RegistroProduto(f.empresa, coluna_, produto.edit->text());
        f.dataInicial = dataDigitada(MaDataI);
        f.dataFinal = dataDigitada(MaDataF);
        // The lines are read as the pages are laid out.
        const std::shared_ptr<ui::ReportDataSource> linhas = fontePlanilhaCustos(f);
        // Asking for the first line is enough to learn whether there is any. linhas is a shared
        // pointer because the report still reads from it after this block ends.
        if (!linhas->fetch(0)) {
            vazio = true;
            return;
        }
        CabecalhoPlanilha c;
        c.periodo = MaDataI->text() + QStringLiteral(" à ") + MaDataF->text();
        c.empresa = empresa.edit->text().trimmed() + QStringLiteral(" - ") + empresa.nome->text();
        c.divisao = divisao.edit->text().trimmed() + QStringLiteral(" - ") + divisao.nome->text();
        c.produto = produto.edit->text().trimmed() + QStringLiteral(" - ") + produto.nome->text();
        c.usuario = QStringLiteral("Usuário: ") +
                    users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
        c.processado = QStringLiteral("Processado por: ") + configuracaoEmpresa().tituloRelatorio;
        c.mensagem = Mem_Mensagem->toPlainText();
        // A logo that cannot be loaded must not stop the report, so its exception ends here and
        // does not reach protegido. The image is reset in case the load had already changed it.
        try {
            CarregarLogoEmpresa(c.logotipo);
        } catch (...) {
            c.logotipo = QImage();
        }
        paginas = std::make_shared<ui::ReportStream>(relatorioPlanilhaCustos(linhas, c));
    });
    if (!feito)
        return false;
    if (vazio) {
        MessageService::information(configuracaoEmpresa().caption,
                                    QStringLiteral("Não foram encontrados movimentos referentes a esta pesquisa."));
        return false;
    }
    return impressora->entregar(paginas);
}

}  // namespace kv::stock
