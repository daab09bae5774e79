#pragma once
// The two companions of a scope set: the tests programme and the drawings list of the session's
// current line (Num_Proposta_Atual, Versao_Proposta_Atual, Linha_Proposta_Atual). Both are
// modeless; closing them only hides them, and each show reloads the line's stored rows.
#include <QWidget>

namespace vortiga::escopo {

// "Programa de Controle de Qualidade" (objectName "fPCQAX").
class TfPCQAX : public QWidget {
    Q_OBJECT
public:
    explicit TfPCQAX(QWidget* pai = nullptr);
    ~TfPCQAX() override;

    // Set when the user deleted the programme; the second scope page reads and clears it.
    bool excluido() const { return m_excluido; }
    void limpaExcluido() { m_excluido = false; }

signals:
    void gravado();   // the programme was saved
    void excluiu();   // the programme was deleted

protected:
    bool m_excluido = false;
};

// "Lista de Desenhos e Documentos" (objectName "fDesenhosa").
class TfDesenhosa : public QWidget {
    Q_OBJECT
public:
    explicit TfDesenhosa(QWidget* pai = nullptr);
    ~TfDesenhosa() override;

    // Set when the user deleted the list; the second scope page reads and clears it.
    bool excluido() const { return m_excluido; }
    void limpaExcluido() { m_excluido = false; }

signals:
    void gravado();
    void excluiu();

protected:
    bool m_excluido = false;
};

} // namespace vortiga::escopo
