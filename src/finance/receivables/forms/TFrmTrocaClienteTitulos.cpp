/*
 * Shows the titles of one client and moves them to another when the user presses OK. applyRequest
 * keeps the old client and the user's companies in fields, and Button1Click passes both to the
 * move, so it is given the same companies as the listing. The result is reset with each request
 * and marked as moved only after the move has returned, so a cancelled or failed attempt hands
 * back an unmoved result. The tab bar and the stacked grids are tied together by a "tag" property
 * on each grid.
 */
#include "finance/receivables/forms/TFrmTrocaClienteTitulos.h"

#include "finance/receivables/ClientTitleMove.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/MessageService.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace kv::finance::receivables {

namespace {
const QString kLegenda = QStringLiteral("KvMarlo");
}

TFrmTrocaClienteTitulos::TFrmTrocaClienteTitulos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTrocaClienteTitulos"));
    setWindowTitle(QString::fromUtf8("Trocar cliente dos títulos"));
    auto* nota = new QLabel(QString::fromUtf8("Nota: Ao especificar um novo cliente todos os dados abaixo se- rão "
                                              "transferidos para o mesmo."),
                            this);
    nota->setObjectName(QStringLiteral("Label3"));
    nota->setWordWrap(true);
    auto* rotuloAntigo = new QLabel(QStringLiteral("Cliente antigo:"), this);
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameShape(QFrame::Panel);
    StaticText1->setFrameShadow(QFrame::Sunken);
    auto* rotuloNovo = new QLabel(QStringLiteral("&Novo cliente:"), this);
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMaxVisibleItems(15);
    rotuloNovo->setBuddy(DBLookupComboBox1);

    auto* painel = new QGroupBox(QStringLiteral("Registros encontrados"), this);
    painel->setObjectName(QStringLiteral("Panel1"));
    grades_ = new QStackedWidget(painel);
    DBGridEstoque = new QTableWidget(grades_);
    DBGridEstoque->setObjectName(QStringLiteral("DBGridEstoque"));
    // The tag is the index of the tab that brings this grid to the front; TabSet1Change compares
    // the two.
    DBGridEstoque->setProperty("tag", 0);
    DBGridTitulos = new QTableWidget(grades_);
    DBGridTitulos->setObjectName(QStringLiteral("DBGridTitulos"));
    DBGridTitulos->setProperty("tag", 7);
    // The six columns are filled by position in applyRequest, so a change of their order or number
    // must be made there too.
    DBGridTitulos->setColumnCount(6);
    DBGridTitulos->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QString::fromUtf8("Data Emissão"),
                                              QString::fromUtf8("Título"), QStringLiteral("Valor"),
                                              QStringLiteral("Data Vencimento"), QStringLiteral("Data Baixa")});
    for (QTableWidget* g : {DBGridEstoque, DBGridTitulos}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->horizontalHeader()->setStretchLastSection(true);
        grades_->addWidget(g);
    }
    TabSet1 = new QTabBar(painel);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setShape(QTabBar::RoundedSouth);
    // The order fixes the indices, from "Estoque" at 0 to "Títulos Avulsos" at 7. A tab inserted
    // in between shifts the later ones, and the tag of DBGridTitulos would have to follow.
    for (const char* aba : {"Estoque", "Fixos Receitas", "Ligações", "Nota de Saída", "Pedido de Vendas",
                            "Saída Avulsa", "Títulos", "Títulos Avulsos"})
        TabSet1->addTab(QString::fromUtf8(aba));
    auto* layPainel = new QVBoxLayout(painel);
    layPainel->addWidget(grades_);
    layPainel->addWidget(TabSet1);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Cancelar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Push buttons in a dialog are auto-default in Qt. With that turned off, Enter pressed in the
    // combo box or a grid does not trigger OK and start the move.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    auto* lay = new QGridLayout(this);
    lay->addWidget(nota, 0, 0, 1, 2);
    lay->addWidget(rotuloAntigo, 1, 0);
    lay->addWidget(StaticText1, 1, 1);
    lay->addWidget(rotuloNovo, 2, 0);
    lay->addWidget(DBLookupComboBox1, 2, 1);
    lay->addWidget(painel, 3, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    lay->addLayout(botoes, 4, 0, 1, 2);
    lay->setColumnStretch(1, 1);
    resize(780, 440);

    connect(Button1, &QPushButton::clicked, this, &TFrmTrocaClienteTitulos::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(TabSet1, &QTabBar::currentChanged, this, &TFrmTrocaClienteTitulos::TabSet1Change);
    TabSet1->setCurrentIndex(0);
    // Called directly because the bar already stands at index 0 once its first tab is added, so
    // setCurrentIndex(0) emits no signal and the slot would not run.
    TabSet1Change(0);
}

void TFrmTrocaClienteTitulos::applyRequest(const Request& pedido)
{
    antigo_ = pedido.cliente;
    // Clears what an earlier request may have left, so that handBack() cannot report an old move.
    resultado_ = {};
    StaticText1->setText(pedido.titulo);
    DBLookupComboBox1->clear();
    DBGridTitulos->setRowCount(0);
    try {
        empresas_ = ClientTitleMove::empresasDoUsuario();
        // The blank first entry carries key 0, so no client is chosen in advance and the user has
        // to pick one before the move has a target.
        DBLookupComboBox1->addItem(QString(), 0);
        for (const auto& c : ClientTitleMove::clientesNovos(antigo_))
            DBLookupComboBox1->addItem(c.reduzido + QStringLiteral("  ") + c.fantasia, c.chave);
        const QList<QVariantMap> titulos = ClientTitleMove::titulos(antigo_, empresas_);
        DBGridTitulos->setRowCount(int(titulos.size()));
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        // A null date gives an empty cell, as for a title without a settlement date; 5 March 2024
        // gives 05/03/2024.
        auto data = [](const QVariant& v) {
            return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        };
        for (int i = 0; i < titulos.size(); ++i) {
            const QVariantMap& t = titulos.at(i);
            // Same order as the column headers. The value is written the Brazilian way whatever
            // the system locale: 1234.5 becomes 1.234,50.
            const QStringList textos = {t.value("CECODEMP").toString(), data(t.value("TI_DTAEMISSAO")),
                                        t.value("TI_DUPLICATA").toString(),
                                        br.toString(t.value("TI_VLRTITULO").toDouble(), 'f', 2),
                                        data(t.value("TI_DTAVENCIMENTO")), data(t.value("TI_DTABAIXA"))};
            for (int c = 0; c < textos.size(); ++c)
                DBGridTitulos->setItem(i, c, new QTableWidgetItem(textos.at(c)));
        }
        DBGridTitulos->resizeColumnsToContents();
    } catch (const std::exception& e) {
        // A failed query is reported and the window stays usable for cancelling; rows and clients
        // added before the failure remain.
        MessageService::error(kLegenda, textoDoErro(e));
    }
    DBLookupComboBox1->setCurrentIndex(0);
}

void TFrmTrocaClienteTitulos::TabSet1Change(int indice)
{
    // An index that no grid carries, such as 3, matches nothing and leaves the current grid in
    // front.
    for (QTableWidget* g : {DBGridEstoque, DBGridTitulos})
        if (g->property("tag").toInt() == indice)
            grades_->setCurrentWidget(g);
}

void TFrmTrocaClienteTitulos::Button1Click()
{
    // The blank entry gives 0, and so does an empty combo box, because an invalid QVariant
    // converts to 0.
    const int novo = DBLookupComboBox1->currentData().toInt();
    try {
        // The refusal is asked for before anything is moved. A non-empty text is shown, and the
        // dialog stays open with the focus on the client to correct.
        const QString recusa = ClientTitleMove::recusa(antigo_, novo);
        if (!recusa.isEmpty()) {
            MessageService::warning(kLegenda, recusa);
            DBLookupComboBox1->setFocus();
            return;
        }
        // If this throws, the handler returns before movidos is set, and the dialog stays open for
        // another try or for Cancelar.
        resultado_.titulos = ClientTitleMove::mover(antigo_, novo, empresas_);
    } catch (const std::exception& e) {
        MessageService::error(kLegenda, textoDoErro(e));
        return;
    }
    resultado_.movidos = true;
    resultado_.clienteNovo = novo;
    MessageService::warning(kLegenda, QString::fromUtf8("Processo concluído com sucesso."));
    accept();
}

}  // namespace kv::finance::receivables
