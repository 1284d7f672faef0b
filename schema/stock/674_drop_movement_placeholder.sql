-- The movement rows were folded into the balance rows, and nothing reads
-- them any more.
DROP TABLE ESTOQUE_MOVIMENTO;

DROP GENERATOR GEN_ESTOQUE_MOVIMENTO;
