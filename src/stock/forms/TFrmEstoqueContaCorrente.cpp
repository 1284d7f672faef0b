/*
 * Collects a period, a product range, a stock operation and product groups, and turns them into a
 * stock statement. Leaving a code field looks up its description, after padding in the two product
 * fields, and the search buttons run the same exit handlers once a code is chosen. Printing
 * gathers the fields through filtro, has ContaCorrenteEstoque check them, read the rows and build
 * the report, and hands that to the printer box. The code type read in the constructor governs
 * field length and padding.
 */
#include "stock/forms/TFrmEstoqueContaCorrente.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "stock/CodigosEstoque.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::stock {

TFrmEstoqueContaCorrente::TFrmEstoqueContaCorrente(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmEstoqueContaCorrente"));
    setWindowTitle(QStringLiteral("Estoque Conta Corrente - por Produto"));
    // Both values are read once, when the dialog is built, so a later configuration change does
    // not reach the padding or the lookups of an open dialog.
    tipo_ = configuracaoEmpresa().tipoCodigoCompras;
    coluna_ = colunaDoTipoContaCorrente(tipo_);
    // Types "0" and "1" limit the product fields to six characters, the width codigoDigitado pads
    // to; the two tests must stay in step.
    const bool seisDigitos = tipo_ == QLatin1String("0") || tipo_ == QLatin1String("1");
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Inicial"), this), 0, 0);
    MaDataI = novoCampoData(this, QStringLiteral("MaDataI"));
    g->addWidget(MaDataI, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Final"), this), 0, 2);
    MaDataF = novoCampoData(this, QStringLiteral("MaDataF"));
    g->addWidget(MaDataF, 0, 3);
    mostrarData(MaDataI, QDate::currentDate());
    mostrarData(MaDataF, QDate::currentDate());
    // Takes the address of the member, not its value: the line edit does not exist yet when the
    // search is handed to novoCampoCodigo, and the pointer is read only at the click. A blank code
    // leaves the field untouched. setText does not emit editingFinished, so the exit handler is
    // called by hand.
    const auto pesquisarProduto = [this](QLineEdit* const* alvo, void (TFrmEstoqueContaCorrente::*sair)()) {
        return [this, alvo, sair] {
            QString c, r;
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"),
                                configuracaoGlobal().codigo, QString(), r);
            if (!c.trimmed().isEmpty()) {
                (*alvo)->setText(c.trimmed());
                (this->*sair)();
            }
        };
    };
    auto* campos = new QGridLayout;
    inicial_ = novoCampoCodigo(this, campos, 0, QStringLiteral("Produto Inicial"), QStringLiteral("MaPR_Registro_ini"),
                               seisDigitos ? 6 : 13,
                               pesquisarProduto(&MaPR_Registro_ini, &TFrmEstoqueContaCorrente::MaPR_Registro_iniExit));
    MaPR_Registro_ini = inicial_.edit;
    final_ = novoCampoCodigo(this, campos, 1, QStringLiteral("Produto Final"), QStringLiteral("MaPR_Registro_fim"),
                             seisDigitos ? 6 : 13,
                             pesquisarProduto(&MaPR_Registro_fim, &TFrmEstoqueContaCorrente::MaPR_Registro_fimExit));
    MaPR_Registro_fim = final_.edit;
    operacao_ = novoCampoCodigo(this, campos, 2, QStringLiteral("Op.Estoque"), QStringLiteral("MaOS_REGISTRO"), 5, [this] {
        QString c, r;
        ui::PesquisaOperacaoEstoque(QStringLiteral("TfrmCadOpEstoque"), c, r);
        if (!c.trimmed().isEmpty()) {
            MaOS_REGISTRO->setText(c.trimmed());
            MaOS_REGISTROExit();
        }
    });
    MaOS_REGISTRO = operacao_.edit;
    raiz->addLayout(g);
    raiz->addLayout(campos);

    frmGrupoProduto = new ui::TfrmListFilt(this);
    frmGrupoProduto->setObjectName(QStringLiteral("frmGrupoProduto"));
    frmGrupoProduto->setTipPes(ui::TTipPes::GrpProduto3);
    frmGrupoProduto->setTitulo(QStringLiteral(" Grupo Produto "));
    raiz->addWidget(frmGrupoProduto);

    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);

    auto* botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Imprimir"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtnSair->setObjectName(QStringLiteral("BitBtnSair"));
    // Buttons in a QDialog are auto-default, so without this Enter in a field could press one of
    // them.
    for (QPushButton* b : {BitBtn1, BitBtnSair})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);

    connect(MaPR_Registro_ini, &QLineEdit::editingFinished, this, &TFrmEstoqueContaCorrente::MaPR_Registro_iniExit);
    connect(MaPR_Registro_fim, &QLineEdit::editingFinished, this, &TFrmEstoqueContaCorrente::MaPR_Registro_fimExit);
    connect(MaOS_REGISTRO, &QLineEdit::editingFinished, this, &TFrmEstoqueContaCorrente::MaOS_REGISTROExit);
    // Editing a code clears the description it had.
    connect(MaPR_Registro_ini, &QLineEdit::textEdited, inicial_.nome, &QLabel::clear);
    connect(MaPR_Registro_fim, &QLineEdit::textEdited, final_.nome, &QLabel::clear);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmEstoqueContaCorrente::BitBtn1Click);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::close);
    ui::enterAvancaCampo(this);
}

QString TFrmEstoqueContaCorrente::descricaoInicial() const { return inicial_.nome->text(); }
QString TFrmEstoqueContaCorrente::descricaoFinal() const { return final_.nome->text(); }
QString TFrmEstoqueContaCorrente::descricaoOperacao() const { return operacao_.nome->text(); }

// With type "0" or "1", " 42 " becomes "000042" and a code of six or more characters is only
// trimmed; with another type "42" stays "42". An empty field stays empty rather than becoming
// "000000".
QString TFrmEstoqueContaCorrente::codigoDigitado(const QString& texto) const
{
    const QString c = texto.trimmed();
    if (!c.isEmpty() && (tipo_ == QLatin1String("0") || tipo_ == QLatin1String("1")))
        return c.rightJustified(6, QLatin1Char('0'));
    return c;
}

// Leaving the initial product also fills the final one, giving a range of one product: "42" under
// type "0" puts "000042" and the same description in both, with one lookup. A wider range needs
// the final field filled afterwards. An empty initial code leaves the final field alone.
void TFrmEstoqueContaCorrente::MaPR_Registro_iniExit()
{
    const QString c = codigoDigitado(MaPR_Registro_ini->text());
    MaPR_Registro_ini->setText(c);
    inicial_.nome->setText(c.isEmpty() ? QString() : DescricaoProduto(coluna_, c));
    if (!c.isEmpty()) {
        MaPR_Registro_fim->setText(c);
        final_.nome->setText(inicial_.nome->text());
    }
}

void TFrmEstoqueContaCorrente::MaPR_Registro_fimExit()
{
    const QString c = codigoDigitado(MaPR_Registro_fim->text());
    MaPR_Registro_fim->setText(c);
    final_.nome->setText(c.isEmpty() ? QString() : DescricaoProduto(coluna_, c));
}

// Clears the description first, so an empty, non-numeric or unknown code ends with a blank label
// and not the previous operation's name.
void TFrmEstoqueContaCorrente::MaOS_REGISTROExit()
{
    operacao_.nome->clear();
    bool ok = false;
    const int codigo = MaOS_REGISTRO->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    db::DataSet q(QStringLiteral("select first 1 OS_DESCRICAO from OPESTOQUE where OS_CODIGO = :C"));
    q.setParam(QStringLiteral("C"), codigo);
    q.open();
    if (!q.isEmpty())
        operacao_.nome->setText(q.field(QStringLiteral("OS_DESCRICAO")).asString().trimmed());
}

// Copies the fields as they stand, dates as text; padded codes arrive here only because the exit
// handlers wrote them back. The company is the configured one, as the form has no field for it.
FiltroContaCorrente TFrmEstoqueContaCorrente::filtro() const
{
    FiltroContaCorrente f;
    f.empresa = configuracaoGlobal().codigo;
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    f.produtoInicial = MaPR_Registro_ini->text();
    f.produtoFinal = MaPR_Registro_fim->text();
    f.operacao = MaOS_REGISTRO->text();
    f.grupos = frmGrupoProduto->codigos();
    f.tipoCodigo = tipo_;
    return f;
}

bool TFrmEstoqueContaCorrente::BitBtn1Click()
{
    const FiltroContaCorrente f = filtro();
    // The focus goes to the initial date if that is invalid and otherwise to the final date,
    // whatever the message was about.
    if (const auto erro = ContaCorrenteEstoque::verificar(f)) {
        MessageService::error(PegarNomeModulo(), *erro);
        (dataDigitada(MaDataI).isValid() ? MaDataF : MaDataI)->setFocus();
        return false;
    }
    // Reading, building and delivery share one try, so a DatabaseError from any of them becomes a
    // message and a false result; other exceptions pass through.
    try {
        const QList<LinhaContaCorrente> linhas = ContaCorrenteEstoque::linhas(f);
        const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
        // The last argument is the size of casasEntrada, not its content: three characters there
        // pass 3.
        ui::BandedReport r = ContaCorrenteEstoque::relatorio(
            linhas, f, NomeEmpresa(f.empresa), usuario, configuracaoEmpresa().casasEntrada.size());
        r.printIfEmpty = true;
        return impressora->entregar(std::make_shared<ui::ReportStream>(std::move(r)));
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
        return false;
    }
}

}  // namespace kv::stock
