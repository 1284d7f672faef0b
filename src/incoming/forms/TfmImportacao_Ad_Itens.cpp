/*
 * Runs a two-page modal dialog over cached data sets it shares by reference: an addition when
 * modo_ is 1, otherwise one of its items. Most edits are bound to a column, while the operation
 * and CFOP edits hold a code whose key is written to the item row by hand. Leaving a watched field
 * goes through eventFilter to CampoExit, which checks the text and writes derived values, and a
 * search ends in the same row. Saving a new addition turns the dialog over to item entry, where
 * each new item saved appends the next. Closing cancels what is still being edited and then
 * recalculates the addition, in that order.
 */
#include "incoming/forms/TfmImportacao_Ad_Itens.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "db/BrazilianNumber.h"
#include "db/forms/FieldBinder.h"
#include "incoming/CadastrosProcessoImportacao.h"
#include "incoming/CalculoAdicao.h"
#include "incoming/ItemImportacao.h"
#include "incoming/ValidacaoAdicao.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/DadosImportacao.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"
#include "ui/ExitCheckScope.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

using invoicing::textoCampo;

// Red captions match the red note at the foot of the addition page: data required once tax values
// are entered.
QLabel* rotulo(const char* texto, QWidget* pai, bool vermelho = false)
{
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    if (vermelho) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
    }
    return l;
}

// Without a data set or column the edit stays unbound and its text has to be moved to and from the
// row by hand. A largura of 0 leaves the width to the layout. The binder is given the edit as its
// last argument; casasDecimais later looks for it among the edit's children.
QLineEdit* campo(QWidget* pai, const char* nome, db::DataSet* ds, const char* coluna, int largura = 90)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0)
        e->setFixedWidth(largura);
    if (ds && coluna)
        new db::FieldBinder(ds, QString::fromLatin1(coluna), e);
    return e;
}

// marcado and desmarcado are the texts paired with the two states of the box; a caller can swap
// them when the box asks the negative question.
QCheckBox* caixa(QWidget* pai, const char* nome, db::DataSet* ds, const char* coluna, const char* dica,
                 const char* marcado = "S", const char* desmarcado = "N")
{
    auto* c = new QCheckBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (dica)
        c->setToolTip(QString::fromUtf8(dica));
    new db::FieldBinder(ds, QString::fromLatin1(coluna), c, QString::fromLatin1(marcado),
                        QString::fromLatin1(desmarcado));
    return c;
}

// A value field typed only while its "adjust" box is checked.
void ajustavel(QLineEdit* campo, bool marcado)
{
    campo->setReadOnly(!marcado);
    QPalette p = campo->palette();
    // The unchecked state borrows the button colour as background, so the locked field looks
    // different from one that can be typed in.
    p.setColor(QPalette::Base, marcado ? QColor(Qt::white) : campo->palette().color(QPalette::Button));
    campo->setPalette(p);
}

// How an edit shows its field's number with a fixed count of decimals.
void casasDecimais(QLineEdit* campo, int casas)
{
    // Works only after the edit was bound, as the binder is searched for among its direct
    // children; on an unbound edit the loop finds nothing and the call has no effect.
    for (QObject* o : campo->children())
        if (auto* binder = qobject_cast<db::FieldBinder*>(o))
            binder->setShownText([casas](const QString& armazenado) {
                // An empty field stays empty on screen instead of going through the number format.
                return armazenado.trimmed().isEmpty() ? QString()
                                                      : db::BrazilianNumber::format(armazenado, casas, casas);
            });
}

}  // namespace

// dados is kept by reference and must outlive the dialog. The pages and the three buttons have to
// exist before mostrarModo runs, because it ends in habilitar, which uses them all.
TfmImportacao_Ad_Itens::TfmImportacao_Ad_Itens(invoicing::DadosImportacao& dados, int modo, QWidget* parent)
    : QDialog(parent), dados_(dados), modo_(modo)
{
    setObjectName(QStringLiteral("fmImportacao_Ad_Itens"));
    setWindowTitle(QString::fromUtf8("Adições / Itens"));
    setModal(true);
    setMinimumSize(900, 460);
    auto* raiz = new QVBoxLayout(this);
    Paginas = new QStackedWidget(this);
    Paginas->addWidget(paginaAdicao());
    Paginas->addWidget(paginaItem());
    raiz->addWidget(Paginas, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair}) {
        // In a QDialog, Enter presses an auto-default button; switched off, the key stays free for
        // moving between fields.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    connect(BtnGravar, &QPushButton::clicked, this, &TfmImportacao_Ad_Itens::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmImportacao_Ad_Itens::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::accept);
    // Both sets are watched because modo_ can change from addition to item while the dialog is
    // open; habilitar itself picks the set that counts at that moment.
    for (db::DataSet* ds : {static_cast<db::DataSet*>(&dados_.quAdicao), static_cast<db::DataSet*>(&dados_.quAdicaoItens)})
        connect(ds, &db::DataSet::stateChanged, this, [this] { habilitar(); });
    ui::enterAvancaCampo(this);
    mostrarModo();
}

// The tax type combo has no binder, so this page also holds the code that carries its value to the
// row and back. The adjustable values are built from a table, and their read-only state is set
// before the page is returned.
QWidget* TfmImportacao_Ad_Itens::paginaAdicao()
{
    db::DataSet* ad = &dados_.quAdicao;
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("pgAdicao"));
    auto* g = new QGridLayout(p);
    // l is the grid row being filled; each ++l starts the next one.
    int l = 0;
    g->addWidget(rotulo("Nº Adição", p), l, 0);
    EdNumAdicao = campo(p, "EdNumAdicao", ad, "IA_NUMERO", 60);
    EdNumAdicao->setReadOnly(true);
    g->addWidget(EdNumAdicao, l, 1);
    g->addWidget(rotulo("C.F.", p), l, 2);
    ad->setEditMask(QStringLiteral("IA_CLASSFISCAL"), QStringLiteral("9999.99.99;1;_"));
    EdClassFiscal = campo(p, "EdClassFiscal", ad, "IA_CLASSFISCAL", 110);
    g->addWidget(EdClassFiscal, l, 3);
    ++l;
    g->addWidget(rotulo("Reg.T.ICMS", p), l, 0);
    EdRTICMS = campo(p, "EdRTICMS", ad, "IA_RTICMS", 60);
    g->addWidget(EdRTICMS, l, 1);
    g->addWidget(rotulo("Reg.T.IPI", p), l, 2);
    EdRTIPI = campo(p, "EdRTIPI", ad, "IA_RTIPI", 60);
    g->addWidget(EdRTIPI, l, 3);
    ++l;
    g->addWidget(rotulo("%IPI", p, true), l, 0);
    EdAlqIPI = campo(p, "EdAlqIPI", ad, "IA_ALQIPI");
    g->addWidget(EdAlqIPI, l, 1);
    g->addWidget(rotulo("%ICMS", p, true), l, 2);
    EdAlqICMS = campo(p, "EdAlqICMS", ad, "IA_ALQICMS");
    g->addWidget(EdAlqICMS, l, 3);
    g->addWidget(rotulo("%I.I.", p, true), l, 4);
    EdAlqII = campo(p, "EdAlqII", ad, "IA_ALQII");
    g->addWidget(EdAlqII, l, 5);
    g->addWidget(rotulo("%Red ICMS", p), l, 6);
    EdAlqRedICMS = campo(p, "EdAlqRedICMS", ad, "IA_ALQREDICMS");
    casasDecimais(EdAlqRedICMS, 4);
    g->addWidget(EdAlqRedICMS, l, 7);
    ++l;
    g->addWidget(rotulo("Tipo de ICMS", p), l, 0);
    CbTipoICMS = new QComboBox(p);
    CbTipoICMS->setObjectName(QStringLiteral("CbTipoICMS"));
    // The item data, "1" or "2", is what goes to IA_RTICMSTIPO; the sentence is only for display.
    CbTipoICMS->addItem(QString::fromUtf8("Não considera o Valor do IPI na Base de Cálculo"), QStringLiteral("1"));
    CbTipoICMS->addItem(QString::fromUtf8("Considerar o Valor do IPI na Base de Cálculo"), QStringLiteral("2"));
    g->addWidget(CbTipoICMS, l, 1, 1, 7);
    ++l;
    g->addWidget(rotulo("ST.PIS", p, true), l, 0);
    EdSTPIS = campo(p, "EdSTPIS", ad, "IA_RTP_PIS", 50);
    EdSTPIS->setMaxLength(2);
    g->addWidget(EdSTPIS, l, 1);
    g->addWidget(rotulo("%PIS", p, true), l, 2);
    EdAlqPIS = campo(p, "EdAlqPIS", ad, "IA_ALQPIS");
    g->addWidget(EdAlqPIS, l, 3);
    g->addWidget(rotulo("ST.COFINS", p, true), l, 4);
    EdSTCOFINS = campo(p, "EdSTCOFINS", ad, "IA_RTP_COFINS", 50);
    EdSTCOFINS->setMaxLength(2);
    g->addWidget(EdSTCOFINS, l, 5);
    g->addWidget(rotulo("%COFINS", p, true), l, 6);
    EdAlqCOFINS = campo(p, "EdAlqCOFINS", ad, "IA_ALQCOFINS");
    g->addWidget(EdAlqCOFINS, l, 7);
    ++l;
    g->addWidget(rotulo("Valor Frete", p), l, 0);
    EdFrete = campo(p, "EdFrete", ad, "IA_VLRFRETE");
    g->addWidget(EdFrete, l, 1);
    CkIncFrete = caixa(p, "CkIncFrete", ad, "IA_INCFRETE", "Incluir valor do frete na base de calculo");
    g->addWidget(CkIncFrete, l, 2);
    g->addWidget(rotulo("Valor Seguro", p), l, 4);
    EdSeguro = campo(p, "EdSeguro", ad, "IA_VLRSEGURO");
    g->addWidget(EdSeguro, l, 5);
    CkIncSeguro = caixa(p, "CkIncSeguro", ad, "IA_INCSEGURO", "Incluir valor do seguro na base de calculo");
    g->addWidget(CkIncSeguro, l, 6);
    ++l;
    // Each entry holds the caption, the edit member to fill, its value column, the box member to
    // fill, its flag column and the edit's object name. The members are passed by address because
    // the loop below creates the widgets.
    const std::tuple<const char*, QLineEdit**, const char*, QCheckBox**, const char*, const char*> ajustes[] = {
        {"Valor I.I.", &EdVlrII, "IA_VLRII", &CkAltII, "IA_ALTVLRII", "EdVlrII"},
        {"Valor IPI", &EdVlrIPI, "IA_VLRIPI", &CkAltIPI, "IA_ALTVLRIPI", "EdVlrIPI"},
        {"Valor PIS", &EdVlrPIS, "IA_VLRPIS", &CkAltPIS, "IA_ALTVLRPIS", "EdVlrPIS"},
        {"Valor COFINS", &EdVlrCOFINS, "IA_VLRCOFINS", &CkAltCOFINS, "IA_ALTVLRCOFINS", "EdVlrCOFINS"},
        {"Base ICMS", &EdBaseICMS, "IA_VLRBASEICMS", &CkAltBaseICMS, "IA_ALTBASEICMS", "EdBaseICMS"},
        {"Valor ICMS", &EdVlrICMS, "IA_VLRICMS", &CkAltICMS, "IA_ALTVLRICMS", "EdVlrICMS"},
    };
    int n = 0;
    // The boxes are named after their flag column, not their member: CkAltII gets the object name
    // CkIA_ALTVLRII.
    for (const auto& [texto, ed, coluna, ck, flag, nome] : ajustes) {
        // Two values share a grid row, the second starting at column 4. Entry 0 lands on row l,
        // column 0; entry 1 on row l, column 4; entry 5 on row l + 2, column 4.
        const int linha = l + n / 2, col = (n % 2) * 4;
        g->addWidget(rotulo(texto, p), linha, col);
        *ed = campo(p, nome, ad, coluna);
        g->addWidget(*ed, linha, col + 1);
        *ck = caixa(p, (QByteArray("Ck") + flag).constData(), ad, flag, "Ajustar valores");
        g->addWidget(*ck, linha, col + 2);
        ++n;
    }
    // Six entries, two to a row, take three rows. A seventh entry in the table needs a 4 here, or
    // the next field would be placed over it.
    l += 3;
    g->addWidget(rotulo("Valor Adicional", p), l, 0);
    EdVlrAdicional = campo(p, "EdVlrAdicional", ad, "IA_VLRADICIONAL");
    g->addWidget(EdVlrAdicional, l, 1);
    ++l;
    CkCalcII = caixa(p, "CkCalcII", ad, "IA_CALC_II_VALOR", nullptr);
    CkCalcII->setText(QString::fromUtf8("Somar Valor do I.I. ao Valor Unitário do Item"));
    g->addWidget(CkCalcII, l, 0, 1, 8);
    ++l;
    // Checked means the ICMS is not counted, so the flags are the other way round.
    CkCalcICMS = caixa(p, "CkCalcICMS", ad, "IA_CALC_ICMS_VALOR", nullptr, "N", "S");
    CkCalcICMS->setText(QString::fromUtf8("Não Considerar Valor do ICMS em Outras Despesas"));
    g->addWidget(CkCalcICMS, l, 0, 1, 8);
    ++l;
    g->addWidget(rotulo("* dados obrigatórios ao informar valores referentes ao impostos.", p, true), l, 0, 1, 8);

    // Only these four edits of the page have an exit check; they are the ones listed in
    // CampoExit's situation table.
    for (QLineEdit* e : {EdRTICMS, EdRTIPI, EdSTPIS, EdSTCOFINS})
        e->installEventFilter(this);
    ui::adicionarPesquisa(EdRTICMS, QStringLiteral("PesqRTICMS"), [this] { PesquisarCampo(EdRTICMS); });
    ui::adicionarPesquisa(EdRTIPI, QStringLiteral("PesqRTIPI"), [this] { PesquisarCampo(EdRTIPI); });
    ui::adicionarPesquisa(EdSTPIS, QStringLiteral("PesqSTPIS"), [this] { PesquisarCampo(EdSTPIS); });
    ui::adicionarPesquisa(EdSTCOFINS, QStringLiteral("PesqSTCOFINS"), [this] { PesquisarCampo(EdSTCOFINS); });
    for (QCheckBox* c : {CkIncFrete, CkIncSeguro, CkAltII, CkAltIPI, CkAltPIS, CkAltCOFINS, CkAltBaseICMS, CkAltICMS,
                         CkCalcII, CkCalcICMS})
        connect(c, &QCheckBox::clicked, this, [this] { ajustarValores(); });
    // activated is emitted for a choice made by the user, not for setCurrentIndex, so showing a
    // row's value in the combo does not write it back to the row.
    connect(CbTipoICMS, &QComboBox::activated, this, [this](int i) {
        if (!dados_.quAdicao.isOpen() || dados_.quAdicao.isEmpty())
            return;
        if (!dados_.quAdicao.isEditing())
            dados_.quAdicao.edit();
        dados_.quAdicao.setValue(QStringLiteral("IA_RTICMSTIPO"), CbTipoICMS->itemData(i));
    });
    // Brings the row's type to the combo. A stored "2" selects index 1; an empty or unknown value,
    // or no row at all, gives -1 from findData and shows the first entry, leaving the row
    // unchanged.
    auto tipo = [this] {
        const int i = CbTipoICMS->findData(dados_.quAdicao.isOpen() && !dados_.quAdicao.isEmpty()
                                               ? textoCampo(dados_.quAdicao, "IA_RTICMSTIPO")
                                               : QString());
        CbTipoICMS->setCurrentIndex(i < 0 ? 0 : i);
    };
    // Moving to another row, a changed value and a changed state can each alter the type to show,
    // so all three signals lead to the same refresh.
    connect(ad, &db::DataSet::scrolled, this, tipo);
    connect(ad, &db::DataSet::dataChanged, this, tipo);
    connect(ad, &db::DataSet::stateChanged, this, tipo);
    tipo();
    // clicked comes from user clicks and not from setChecked, so the starting state has to be set
    // by this direct call.
    ajustarValores();
    return p;
}

// Apart from the operation and CFOP, the fields here are bound to the item row. Those two show
// codes, while the row stores the keys OP_REGISTRO and NO_REGISTRO.
QWidget* TfmImportacao_Ad_Itens::paginaItem()
{
    db::DataSet* it = &dados_.quAdicaoItens;
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("pgItens"));
    auto* g = new QGridLayout(p);
    int l = 0;
    g->addWidget(rotulo("Nº Item", p), l, 0);
    EdNumItem = campo(p, "EdNumItem", it, "IT_NUMERO", 60);
    EdNumItem->setReadOnly(true);
    g->addWidget(EdNumItem, l, 1);
    ++l;
    g->addWidget(rotulo("Operação", p), l, 0);
    // Left unbound on purpose of the code/key split: mostrarOperacaoCfop turns the key into a
    // code, validarOperacao the code into a key.
    EdOperacao = campo(p, "EdOperacao", nullptr, nullptr, 70);
    EdOperacao->setMaxLength(4);
    g->addWidget(EdOperacao, l, 1);
    LbOperacao = new QLabel(p);
    LbOperacao->setObjectName(QStringLiteral("LbOperacao"));
    g->addWidget(LbOperacao, l, 2, 1, 4);
    ++l;
    g->addWidget(rotulo("CFOP", p), l, 0);
    EdCFOP = campo(p, "EdCFOP", nullptr, nullptr, 70);
    EdCFOP->setMaxLength(6);
    g->addWidget(EdCFOP, l, 1);
    LbCFOP = new QLabel(p);
    LbCFOP->setObjectName(QStringLiteral("LbCFOP"));
    g->addWidget(LbCFOP, l, 2, 1, 4);
    ++l;
    g->addWidget(rotulo("Produto", p), l, 0);
    EdProduto = campo(p, "EdProduto", it, "IT_PRODUTO", 130);
    g->addWidget(EdProduto, l, 1);
    EdDescricao = campo(p, "EdDescricao", it, "IT_DESCRICAO", 0);
    g->addWidget(EdDescricao, l, 2, 1, 4);
    ++l;
    g->addWidget(rotulo("Complemento", p), l, 0);
    EdComplemento = campo(p, "EdComplemento", it, "IT_DSC", 0);
    g->addWidget(EdComplemento, l, 1, 1, 3);
    g->addWidget(rotulo("Un", p), l, 4);
    EdUnidade = campo(p, "EdUnidade", it, "IT_UNIDADE", 50);
    EdUnidade->setMaxLength(3);
    g->addWidget(EdUnidade, l, 5);
    ++l;
    g->addWidget(rotulo("Quantidade", p), l, 0);
    EdQuantidade = campo(p, "EdQuantidade", it, "IT_QUANTIDADE", 110);
    g->addWidget(EdQuantidade, l, 1);
    g->addWidget(rotulo("Valor Unitário (Estrangeiro)", p), l, 2);
    EdVlrUnitEx = campo(p, "EdVlrUnitEx", it, "IT_VLRUNITARIOEX", 130);
    g->addWidget(EdVlrUnitEx, l, 3);
    g->addWidget(rotulo("Valor Unitário (Nacional)", p), l, 4);
    // CampoExit fills this from the foreign value each time that field is left, so an amount typed
    // here lasts only until then.
    EdVlrUnit = campo(p, "EdVlrUnit", it, "IT_VLRUNITARIO", 130);
    g->addWidget(EdVlrUnit, l, 5);
    ++l;
    g->addWidget(rotulo("Peso Bruto", p), l, 0);
    EdPesoBruto = campo(p, "EdPesoBruto", it, "IP_PESOBRUTO1", 110);
    g->addWidget(EdPesoBruto, l, 1);
    g->addWidget(rotulo("Peso Líquido", p), l, 2);
    EdPesoLiq = campo(p, "EdPesoLiq", it, "IP_PESOLIQ1", 110);
    g->addWidget(EdPesoLiq, l, 3);
    g->addWidget(rotulo("Qtde Volumes", p), l, 4);
    EdVolumes = campo(p, "EdVolumes", it, "IP_QUANTIDADE1", 110);
    g->addWidget(EdVolumes, l, 5);
    // The empty row below the last one takes the spare height and keeps the fields together at the
    // top.
    g->setRowStretch(l + 1, 1);

    // The unit values show as many decimals as the incoming configuration
    // keeps (two at least); quantities three.
    const int casas = std::max(2, int(configuracaoEmpresa().casasEntrada.size()));
    // The size of casasEntrada is the count of decimals: a size of 4 shows four, while 0 or 1
    // still shows two.
    casasDecimais(EdVlrUnitEx, casas);
    casasDecimais(EdVlrUnit, casas);
    for (QLineEdit* e : {EdQuantidade, EdPesoBruto, EdPesoLiq, EdVolumes})
        casasDecimais(e, 3);
    // The other item edits have no exit check; CampoExit has a branch for each of these four.
    for (QLineEdit* e : {EdOperacao, EdCFOP, EdProduto, EdVlrUnitEx})
        e->installEventFilter(this);
    ui::adicionarPesquisa(EdOperacao, QStringLiteral("PesqOperacao"), [this] { PesquisarCampo(EdOperacao); });
    ui::adicionarPesquisa(EdCFOP, QStringLiteral("PesqCFOP"), [this] { PesquisarCampo(EdCFOP); });
    ui::adicionarPesquisa(EdProduto, QStringLiteral("PesqProduto"), [this] { PesquisarCampo(EdProduto); });
    // textEdited is not emitted by setText, so the correction does not call itself again. setText
    // also moves the cursor to the end, hence the saved position: a letter typed in the middle
    // leaves the cursor just after it. The field receives the upper-case text explicitly.
    connect(EdUnidade, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int c = EdUnidade->cursorPosition();
            EdUnidade->setText(t.toUpper());
            EdUnidade->setCursorPosition(c);
            dados_.quAdicaoItens.setValue(QStringLiteral("IT_UNIDADE"), t.toUpper());
        }
    });
    return p;
}

// Called from the constructor, on show and when a saved addition leads on to items. habilitar
// comes last because it enables or disables the current page, which must already be the right one.
// For a new item this also writes the process's operation to the row.
void TfmImportacao_Ad_Itens::mostrarModo()
{
    if (modo_ == 1) {
        setWindowTitle(QString::fromUtf8("ADIÇÕES"));
        Paginas->setCurrentIndex(0);
    } else {
        setWindowTitle(QString::fromUtf8("ITENS DA ADIÇÃO"));
        Paginas->setCurrentIndex(1);
        mostrarOperacaoCfop();
    }
    habilitar();
}

void TfmImportacao_Ad_Itens::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Repeated on show because the row or its state may differ from what the constructor saw. It
    // runs before the focus is set, since a disabled page cannot take the focus.
    mostrarModo();
    (modo_ == 1 ? EdRTICMS : EdOperacao)->setFocus();
}

// Exit and save exclude each other: while the row of the current mode is being edited, the user
// must save or cancel before BtnSair is enabled. Only the visible page is touched.
void TfmImportacao_Ad_Itens::habilitar()
{
    // The cast gives both branches a common type, as the two sets are reached here through their
    // base class.
    const db::DataSet& ds = modo_ == 1 ? static_cast<db::DataSet&>(dados_.quAdicao) : dados_.quAdicaoItens;
    const bool editando = ds.isEditing();
    BtnGravar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    BtnSair->setEnabled(!editando);
    Paginas->currentWidget()->setEnabled(editando);
}

// Pairs each tax value with the box that unlocks it; the include and calculation boxes also
// trigger this on a click but lock nothing.
void TfmImportacao_Ad_Itens::ajustarValores()
{
    const std::pair<QLineEdit*, QCheckBox*> pares[] = {{EdVlrII, CkAltII},         {EdVlrIPI, CkAltIPI},
                                                       {EdVlrICMS, CkAltICMS},     {EdVlrCOFINS, CkAltCOFINS},
                                                       {EdVlrPIS, CkAltPIS},       {EdBaseICMS, CkAltBaseICMS}};
    for (const auto& [ed, ck] : pares)
        ajustavel(ed, ck->isChecked());
}

// A row being inserted starts from the operation of the process and leaves the CFOP edit alone, so
// callers clear it themselves. An existing row has its two keys looked up, and a key that is not
// found shows as empty text.
void TfmImportacao_Ad_Itens::mostrarOperacaoCfop()
{
    db::DataSet& it = dados_.quAdicaoItens;
    if (!it.isOpen() || it.isEmpty())
        return;
    if (it.state() == db::DataSet::State::Insert) {
        copiarOperacaoDoProcesso();
        return;
    }
    const auto op = OperacaoEntradaPorRegistro(int(it.field(QStringLiteral("OP_REGISTRO")).asInteger()));
    EdOperacao->setText(op ? op->codigo : QString());
    LbOperacao->setText(op ? op->descricao : QString());
    const auto no = NaturezaPorRegistro(int(it.field(QStringLiteral("NO_REGISTRO")).asInteger()));
    EdCFOP->setText(no ? no->codigo : QString());
    LbCFOP->setText(no ? no->descricao : QString());
}

// Writes to the item row as well as to the screen, so the row must be in insert or edit state. A
// process whose operation is not found leaves the edit empty and the key 0.
void TfmImportacao_Ad_Itens::copiarOperacaoDoProcesso()
{
    const auto op =
        OperacaoEntradaPorRegistro(int(dados_.quImportacao.field(QStringLiteral("OD_REGISTRO")).asInteger()));
    EdOperacao->setText(op ? op->codigo : QString());
    LbOperacao->setText(op ? op->descricao : QString());
    dados_.quAdicaoItens.setValue(QStringLiteral("OP_REGISTRO"), op ? op->registro : 0);
}

// Runs the exit check when a watched edit loses the focus, then passes the event on so the edit
// still handles it. Losing the focus to another window or to a popup does not count as leaving the
// field.
bool TfmImportacao_Ad_Itens::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* c = qobject_cast<QLineEdit*>(watched);
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(event)->reason();
        if (c && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            // A check can show a message or set the focus, which may cause another focus-out
            // before it ends; a nested one is skipped so that checks do not run inside each other.
            ui::ExitCheckScope escopo;
            if (!escopo.nested())
                CampoExit(c);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns false only when a tax situation is refused; the other paths return true. The situation
// edits belong to the addition and are handled first, before the state of the item row is looked
// at.
bool TfmImportacao_Ad_Itens::CampoExit(QLineEdit* c)
{
    db::DataSet& ad = dados_.quAdicao;
    db::DataSet& it = dados_.quAdicaoItens;
    const std::pair<QLineEdit*, SituacaoTributaria> situacoes[] = {{EdRTICMS, SituacaoTributaria::Icms},
                                                                   {EdRTIPI, SituacaoTributaria::Ipi},
                                                                   {EdSTPIS, SituacaoTributaria::Pis},
                                                                   {EdSTCOFINS, SituacaoTributaria::Cofins}};
    for (const auto& [ed, tipo] : situacoes) {
        if (c != ed)
            continue;
        // With the addition not in edit there is nothing to write, so the field can be left
        // without a check.
        if (!ad.isEditing())
            return true;
        const char* coluna = tipo == SituacaoTributaria::Icms  ? "IA_RTICMS"
                             : tipo == SituacaoTributaria::Ipi ? "IA_RTIPI"
                             : tipo == SituacaoTributaria::Pis ? "IA_RTP_PIS"
                                                               : "IA_RTP_COFINS";
        // The row and the registration check both use the code returned by codigoSituacao, not the
        // text as typed.
        const QString codigo = codigoSituacao(tipo, c->text());
        // Stored before it is checked, so a refused code stays in the row while the focus goes
        // back to its edit.
        ad.setValue(QString::fromLatin1(coluna), codigo);
        // The rate follows its situation: typed again after it.
        if (tipo == SituacaoTributaria::Pis)
            ad.setValue(QStringLiteral("IA_ALQPIS"), Decimal());
        if (tipo == SituacaoTributaria::Cofins)
            ad.setValue(QStringLiteral("IA_ALQCOFINS"), Decimal());
        // IgnorarValidacao is asked only about a code that is not registered; when it returns true
        // the field is left with that code in the row.
        if (!SituacaoCadastrada(tipo, codigo) && !ui::IgnorarValidacao(c)) {
            MessageService::information(applicationTitle(), mensagemSituacaoNaoCadastrada(tipo));
            c->setFocus();
            return false;
        }
        return true;
    }
    // From here on the checks write to the item row, which has to be in insert or edit state.
    if (!it.isEditing())
        return true;
    if (c == EdOperacao)
        return validarOperacao();
    if (c == EdCFOP) {
        validarNatureza();
        return true;
    }
    if (c == EdProduto) {
        validarProduto();
        return true;
    }
    if (c == EdVlrUnitEx) {
        // National value = currency value of the process × foreign unit value, with no rounding at
        // this point: 5.20 × 10.00 gives 52.00.
        it.setValue(QStringLiteral("IT_VLRUNITARIO"),
                    invoicing::valor(dados_.quImportacao, "IP_VLRMOEDA") * invoicing::valor(it, "IT_VLRUNITARIOEX"));
        return true;
    }
    return true;
}

// Turns the typed code into OP_REGISTRO. Both an empty and an unknown code store 0 and clear the
// description, and neither holds the focus, as each path returns true.
bool TfmImportacao_Ad_Itens::validarOperacao()
{
    db::DataSet& it = dados_.quAdicaoItens;
    if (EdOperacao->text().trimmed().isEmpty()) {
        LbOperacao->clear();
        it.setValue(QStringLiteral("OP_REGISTRO"), 0);
        return true;
    }
    const auto op = OperacaoEntradaPorCodigo(EdOperacao->text());
    // Pads with zeros on the left, so "12" becomes "0012". The lookup above has already used the
    // text as typed, and an unknown code is padded too.
    EdOperacao->setText(EdOperacao->text().trimmed().rightJustified(4, QLatin1Char('0')));
    if (!op) {
        LbOperacao->clear();
        it.setValue(QStringLiteral("OP_REGISTRO"), 0);
        return true;
    }
    LbOperacao->setText(op->descricao);
    it.setValue(QStringLiteral("OP_REGISTRO"), op->registro);
    // The operation's CFOP is a suggestion and does not replace one already typed. Only the text
    // is set here; the description and NO_REGISTRO follow when EdCFOP is left and validarNatureza
    // runs.
    if (EdCFOP->text().trimmed().isEmpty() && !op->cfop.isEmpty())
        EdCFOP->setText(op->cfop);
    return true;
}

// A code that is found is rewritten in its registered form. One that is not found stays as typed,
// with no description and key 0.
void TfmImportacao_Ad_Itens::validarNatureza()
{
    const auto no = NaturezaPorCodigo(EdCFOP->text());
    LbCFOP->setText(no ? no->descricao : QString());
    if (no)
        EdCFOP->setText(no->codigo);
    dados_.quAdicaoItens.setValue(QStringLiteral("NO_REGISTRO"), no ? no->registro : 0);
}

// A code that is not found returns before the row is touched. One that is found replaces
// description and unit each time, including any text typed over them.
void TfmImportacao_Ad_Itens::validarProduto()
{
    const auto pr = ProdutoPorCodigo(EdProduto->text());
    if (!pr)
        return;
    db::DataSet& it = dados_.quAdicaoItens;
    it.setValue(QStringLiteral("IT_PRODUTO"), EdProduto->text().trimmed());
    it.setValue(QStringLiteral("PR_REGISTRO"), pr->registro);
    it.setValue(QStringLiteral("IT_DESCRICAO"), pr->descricao);
    it.setValue(QStringLiteral("IT_UNIDADE"), pr->unidade);
}

// Does for a button what typing does for the field. Bound columns are written straight to the row,
// while the unbound operation and CFOP get their text set and then go through their own check.
// Nothing is searched unless the row concerned is being edited, and an empty result changes
// nothing.
void TfmImportacao_Ad_Itens::PesquisarCampo(QLineEdit* c)
{
    QString codigo, registro;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    if (c == EdRTICMS || c == EdRTIPI) {
        if (!dados_.quAdicao.isEditing())
            return;
        // The flag selects ICMS when true and IPI when false; the result carries the query, the
        // search settings and the addition column to fill, so both fields share the code below.
        const PesquisaTributacaoAdicao p = PesquisaTributacao(c == EdRTICMS);
        db::DataSet q(p.sql);
        const QString chave = ui::TfgpPesqQ::Pesquisar(&q, empresa, p.tabela, p.chave, p.titulo, {}, {}, {}, p.preset);
        if (chave.isEmpty())
            return;
        // The returned key only tells that a row was chosen; the code is read from q, which has to
        // be still on that row.
        dados_.quAdicao.setValue(p.colunaAdicao, q.field(p.colunaCodigo).asString().trimmed());
        return;
    }
    if (c == EdSTPIS || c == EdSTCOFINS) {
        if (!dados_.quAdicao.isEditing())
            return;
        ui::PesquisaSituacaoTributariaPisCofins({}, codigo, registro);
        // Only the situation is written here. Its rate is reset later, when the edit is left and
        // CampoExit runs.
        if (!codigo.trimmed().isEmpty())
            dados_.quAdicao.setValue(c == EdSTPIS ? QStringLiteral("IA_RTP_PIS") : QStringLiteral("IA_RTP_COFINS"),
                                     codigo.trimmed());
        return;
    }
    if (!dados_.quAdicaoItens.isEditing())
        return;
    if (c == EdOperacao) {
        ui::PesquisaOperacaoEntrada(QStringLiteral("TfrmCadOpEntrada"), codigo, empresa, {}, registro);
        if (!codigo.trimmed().isEmpty()) {
            EdOperacao->setText(codigo.trimmed());
            validarOperacao();
        }
    } else if (c == EdCFOP) {
        ui::PesquisaNaturezaOperacao(QStringLiteral("TfrmCadNfop"), codigo, registro);
        if (!codigo.trimmed().isEmpty()) {
            EdCFOP->setText(codigo.trimmed());
            validarNatureza();
        }
    } else if (c == EdProduto) {
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"), empresa, {}, registro);
        // Tested before anything is written, so a product reported as inactive leaves the item as
        // it was.
        if (codigo.trimmed().isEmpty() ||
            ProdutoInativo(empresa, QStringLiteral("P"), codigo.trimmed(), ColunaProdutoImportacao()))
            return;
        EdProduto->setText(codigo.trimmed());
        // Written here as well because validarProduto returns early, without setting the code,
        // when it does not find the product.
        dados_.quAdicaoItens.setValue(QStringLiteral("IT_PRODUTO"), codigo.trimmed());
        validarProduto();
    }
}

// Validates and posts the row of the current mode, then decides what comes next. A changed
// addition closes the dialog, a new one leads to its first item, a new item leads to another and a
// changed item leaves the dialog open.
void TfmImportacao_Ad_Itens::BtnGravarClick()
{
    db::DataSet& ad = dados_.quAdicao;
    db::DataSet& it = dados_.quAdicaoItens;
    if (modo_ == 1) {
        // The refusal names a column, which the table below turns into the edit to focus. A column
        // not in the table gives the message without moving the focus.
        const RecusaAdicao r = ValidarAdicao(ad);
        if (r.recusada()) {
            MessageService::error(invoicing::legendaModulo(), r.mensagem);
            const std::pair<const char*, QLineEdit*> focos[] = {
                {"IA_RTICMS", EdRTICMS}, {"IA_ALQIPI", EdAlqIPI}, {"IA_ALQII", EdAlqII},
                {"IA_ALQPIS", EdAlqPIS}, {"IA_ALQCOFINS", EdAlqCOFINS}, {"IA_ALQICMS", EdAlqICMS}};
            for (const auto& [coluna, ed] : focos)
                if (r.campo == QLatin1String(coluna))
                    ed->setFocus();
            return;
        }
        // Read before post, because posting takes the row out of insert state and the difference
        // between new and changed would be lost.
        const bool nova = ad.state() == db::DataSet::State::Insert;
        try {
            ad.post();
        } catch (const std::exception& e) {
            // Dropping the pending changes and closing the set means that done, reached through
            // accept, finds no open addition and skips the calculation.
            ad.cancelUpdates();
            ad.close();
            MessageService::error(invoicing::legendaModulo(),
                                  QString::fromUtf8("Não foi possível Gravar este registro no momento.") +
                                      QLatin1Char('\n') + QString::fromUtf8(e.what()));
            accept();
            return;
        }
        if (!nova) {
            accept();
            return;
        }
        // Additions and their items are entered in one pass.
        modo_ = 2;
        // Opened only if closed, so a list already loaded keeps its rows.
        if (!it.isOpen()) {
            // Every item of the process (the list keeps all additions' items).
            it.setParam(QStringLiteral("data1"), dados_.quImportacao.value(QStringLiteral("IP_REGISTRO")));
            it.setParam(QStringLiteral("data2"), 0);
            it.open();
        }
        // modo_ is already 2 at this point, so when the state change reaches habilitar it looks at
        // the item row and not at the addition just posted.
        it.append();
        // mostrarOperacaoCfop does not touch the CFOP of a row being inserted, so what the last
        // item left on screen is cleared here.
        LbCFOP->clear();
        EdCFOP->clear();
        mostrarModo();
        // Only now is the item page current and enabled, so the focus can go to it.
        EdOperacao->setFocus();
        return;
    }
    // Product and CFOP come from the edits, the CFOP having no column with its code; the amounts
    // come from the row.
    ItemDigitado item;
    item.produto = EdProduto->text();
    item.cfop = EdCFOP->text();
    item.quantidade = invoicing::valor(it, "IT_QUANTIDADE");
    item.unitarioEstrangeiro = invoicing::valor(it, "IT_VLRUNITARIOEX");
    item.unitarioNacional = invoicing::valor(it, "IT_VLRUNITARIO");
    const RecusaAdicao r = ValidarItemAdicao(item);
    if (r.recusada()) {
        MessageService::error(invoicing::legendaModulo(), r.mensagem);
        // Whatever the reason for the refusal, the focus goes to the product.
        EdProduto->setFocus();
        return;
    }
    const bool novo = it.state() == db::DataSet::State::Insert;
    it.post();
    // A changed item ends here: the row is no longer in edit, so the page is disabled and BtnSair
    // becomes available.
    if (!novo)
        return;
    // Entry goes on with a fresh row until the user cancels it or closes the dialog.
    it.append();
    LbOperacao->clear();
    LbCFOP->clear();
    EdCFOP->clear();
    // Gives the new row the operation of the process in both the edit and OP_REGISTRO.
    copiarOperacaoDoProcesso();
    // The code stays visible without its description, which returns when the operation field is
    // left.
    LbOperacao->clear();
    EdOperacao->setFocus();
}

// Gives up the current row but keeps the dialog open, with BtnSair enabled once the set leaves
// edit state. The operation and CFOP edits have no binder to refresh them, so they are emptied by
// hand.
void TfmImportacao_Ad_Itens::BtnCancelarClick()
{
    db::DataSet& ds = modo_ == 1 ? static_cast<db::DataSet&>(dados_.quAdicao) : dados_.quAdicaoItens;
    if (ds.isEditing())
        ds.cancel();
    LbOperacao->clear();
    LbCFOP->clear();
    if (modo_ == 2) {
        EdOperacao->clear();
        EdCFOP->clear();
    }
}

// accept, reject and the window's close button all end here in a QDialog, which makes it the one
// place for the final calculation.
void TfmImportacao_Ad_Itens::done(int resultado)
{
    // Whatever closes the dialog, the addition is recalculated once.
    if (!calculado_) {
        // Set before the work starts, so another call to done does not repeat it. Nothing in these
        // methods sets it back, so a dialog object calculates once, even if shown again.
        calculado_ = true;
        for (db::DataSet* ds :
             {static_cast<db::DataSet*>(&dados_.quAdicao), static_cast<db::DataSet*>(&dados_.quAdicaoItens)})
            if (ds->isOpen() && ds->isEditing())
                ds->cancel();
        // Comes after the cancel loop so the calculation sees posted rows and no half-typed
        // values. A closed or empty addition set has nothing to calculate.
        if (dados_.quAdicao.isOpen() && !dados_.quAdicao.isEmpty())
            CalcularAdicao(dados_);
    }
    QDialog::done(resultado);
}

}  // namespace kv::incoming
