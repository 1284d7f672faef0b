#pragma once

#include "ui/CompanyScope.h"
#include "users/Rights.h"

#include "db/DataSet.h"

#include <QFlags>
#include <QFrame>
#include <QPointer>

#include <array>
#include <functional>

class QAbstractButton;
class QToolButton;

namespace kv::ui {

enum class TDisposicao { dpVertical, dpHorizontal };

enum TBotaoVisivel { bvIncluir = 0x1, bvEditar = 0x2, bvExcluir = 0x4, bvLocalizar = 0x8, bvVerLog = 0x10 };
Q_DECLARE_FLAGS(TBotoesVisiveis, TBotaoVisivel)

enum TPermissaoItem { peIncluir = 0x1, peEditar = 0x2, peExcluir = 0x4, peLocalizar = 0x8, peVerLog = 0x10 };
Q_DECLARE_FLAGS(TPermissao, TPermissaoItem)

// The record toolbar of the registry forms: Incluir, Editar, Excluir,
// Localizar and Ver Log acting on a bound data set. A button is enabled from
// the data set's state and the rights granted in Delimitacao; the evaluation
// runs as soon as the toolbar is created and again on binding, on every state
// change of the data set and on every change of Delimitacao or of the
// toolbar's enabled state, so the buttons never run ahead of the rights.
//
// Each button first calls its before-event (which may set Continue to false
// to stop), then acts, then calls its after-event; the events' sender is the
// clicked button. Errors of the data set's operations are shown as the
// program's errors and the after-event is then not called.
class TKvPanelFerramentas : public QFrame {
    Q_OBJECT
public:
    using ConfirmEvent = std::function<void(QAbstractButton* Sender, bool& Continue)>;
    using NotifyEvent = std::function<void(QAbstractButton* Sender)>;

    explicit TKvPanelFerramentas(QWidget* parent = nullptr);
    ~TKvPanelFerramentas() override;

    TDisposicao Disposicao() const { return disposicao_; }
    void setDisposicao(TDisposicao disposicao);

    TBotoesVisiveis BotoesVisiveis() const { return botoesVisiveis_; }
    void setBotoesVisiveis(TBotoesVisiveis botoes);

    TPermissao Delimitacao() const { return delimitacao_; }
    void setDelimitacao(TPermissao permissao);

    db::DataSet* DataSource() const { return dataSource_; }
    void setDataSource(db::DataSet* dataSet);

    // Delimitacao from the insert, edit, delete and search rights; the view-log
    // right adds Ver Log to the visible buttons.
    void applyRights(const users::Rights& rights);

    // The companies whose entries Ver Log shows (default: every company).
    void setCompanyScope(const CompanyScope& scope) { companies_ = scope; }
    const CompanyScope& companyScope() const { return companies_; }

    QToolButton* bbIncluir() const { return buttons_[0]; }
    QToolButton* bbEditar() const { return buttons_[1]; }
    QToolButton* bbExcluir() const { return buttons_[2]; }
    QToolButton* bbLocalizar() const { return buttons_[3]; }
    QToolButton* bbVerLog() const { return buttons_[4]; }

    ConfirmEvent OnBeforeButtonInsert, OnBeforeButtonEdit, OnBeforeButtonDelete, OnBeforeButtonLocate,
        OnBeforeButtonLog;
    NotifyEvent OnAfterButtonInsert, OnAfterButtonEdit, OnAfterButtonDelete, OnAfterButtonLocate,
        OnAfterButtonLog;

public slots:
    void bbIncluirClick();
    void bbEditarClick();
    void bbExcluirClick();
    void bbLocalizarClick();
    void bbVerLogClick();
    // Enables the buttons from the data set's state, the rights and Enabled.
    void avaliarBotoes();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool proceed(const ConfirmEvent& before, QAbstractButton* sender) const;
    void applyLayout();

    std::array<QToolButton*, 5> buttons_{};
    TDisposicao disposicao_ = TDisposicao::dpVertical;
    TBotoesVisiveis botoesVisiveis_;
    TPermissao delimitacao_;
    QPointer<db::DataSet> dataSource_;
    CompanyScope companies_;
};

}  // namespace kv::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(kv::ui::TBotoesVisiveis)
Q_DECLARE_OPERATORS_FOR_FLAGS(kv::ui::TPermissao)
