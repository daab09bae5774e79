#pragma once
// The submersible families of the manual line editor: "B" (submersible pump, 16 item rows) and
// "D" (drainage submersible pump, 8 item rows). Both keep their family row in SUBMERSIVEL; the
// drainage editor is the submersible one reduced to what the drainage models need, so one class
// serves both, told apart by `drenagem`.
#include "manual/Linha.h"

#include <vector>

namespace vortiga::manual {

class FamiliaSubmersivel : public Familia {
public:
    explicit FamiliaSubmersivel(bool drenagem);

    const Descritor& descritor() const override { return d_; }
    int itens() const override { return drenagem_ ? 8 : 16; }

    EstadoLinha nova(const QSqlDatabase& db, const CabecalhoLinha& cab) const override;
    EstadoLinha carrega(const QSqlDatabase& db, const CabecalhoLinha& cab) const override;
    void reage(const QSqlDatabase& db, EstadoLinha& e, const QString& controle) const override;
    std::vector<LinhaPlano> plano(const EstadoLinha& e) const override;
    void pesquisaUPK(const QSqlDatabase& db, EstadoLinha& e) const override;
    GravacaoManual gravacao(const QSqlDatabase& db, const EstadoLinha& e) const override;

    bool drenagem() const { return drenagem_; }

private:
    EstadoLinha base(const QSqlDatabase& db, const CabecalhoLinha& cab) const;
    QString rotulo(const QString& controle) const;

    bool drenagem_;
    Descritor d_;
};

namespace submersivel {

// The screens of the two editors.
Descritor descritorB();
Descritor descritorD();

// One scope item switched by a check box: its row kind, its sheet row in each editor (from 1; 0
// when the editor has none), the description the sheet shows, its detail fields with the
// attribute (CA1 .. CA15) each is stored in, and the fixed text of CA1 ("INCLUSO", "COM").
struct ItemCaixa {
    const char* tipo;
    const char* caixa;
    int linhaB;
    int linhaD;
    const char* descricao;
    std::vector<std::pair<const char*, int>> detalhes;
    const char* ca1;
};

// In the order the save writes them.
const std::vector<ItemCaixa>& itensCaixa();

} // namespace submersivel

} // namespace vortiga::manual
